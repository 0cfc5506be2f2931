#include "ui/terminal/fitted_line.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ui/terminal/status_line.h"
#include "ui/terminal/terminal_screen.h"

namespace jelt::ui {
namespace {

std::string Plain(const StyledText& text) {
  std::string plain;
  for (const StyledRun& run : text)
    plain += run.text;
  return plain;
}

// A player with everything on: every part of the line is there to give way.
std::vector<LinePart> BusyStatus(std::string song) {
  PlayerStatus status;
  status.state = PlayerStatus::State::kPaused;
  status.song = std::move(song);
  status.elapsed = "01:23";
  status.length = "04:56";
  status.volume_percent = 80;
  status.muted = true;
  status.repeating = true;
  status.mode = "Cont.";
  status.open_index = 2;
  status.count = 12;
  std::vector<LinePart> parts = StatusParts(status);
  parts.push_back(Part("JoeBloggs in Lobby 12", {}, status_rank::kWhoAndWhere, "  ·  "));
  parts.push_back(Part("F1 help", {}, status_rank::kHelp, "  ·  "));
  return parts;
}

TEST(FittedLineTest, DropsTheLeastImportantPartsWholeAndShortensTheSongAtAWord) {
  const std::vector<LinePart> parts = BusyStatus("Brother John Sleeps In The Morning");
  const struct {
    int columns;
    std::string shown;
  } kCases[] = {
      {200,
       "paused Brother John Sleeps In The Morning  01:23 / 04:56  ·  vol 80%  ·  mute  ·  "
       "repeat  ·  Cont.  ·  3/12  ·  JoeBloggs in Lobby 12  ·  F1 help"},
      // The separators tighten first; then the song gives way, down to a shortest width,
      // and then the song's place, the mode, who and where, repeat, the volume, mute.
      {140,
       "paused Brother John Sleeps In The Morning 01:23 / 04:56 · vol 80% · mute · repeat · "
       "Cont. · 3/12 · JoeBloggs in Lobby 12 · F1 help"},
      {110,
       "paused Brother John Sleeps… 01:23 / 04:56 · vol 80% · mute · repeat · Cont. · "
       "JoeBloggs in Lobby 12 · F1 help"},
      {80, "paused Brother John Sleeps In… 01:23 / 04:56 · vol 80% · mute · repeat · F1 help"},
      {60, "paused Brother John Sleeps… 01:23 / 04:56 · mute · F1 help"},
      // With every part beneath it gone, the song gives way further, and then goes too.
      {40, "paused Brother John Sleeps In The…"},
      {20, "paused Brother John…"},
      {9, "paused B…"},
      {6, "paused"},
      {3, ""},
  };
  for (const auto& c : kCases)
    EXPECT_EQ(Plain(FitParts(parts, c.columns)), c.shown) << c.columns;
}

// At every width, what is shown is made of whole parts in their order, and fits.
TEST(FittedLineTest, ShowsWholePartsAtEveryWidth) {
  const std::vector<LinePart> parts = BusyStatus("Brother John Sleeps In The Morning");
  for (int columns = 20; columns <= 300; ++columns) {
    const StyledText line = FitParts(parts, columns);
    ASSERT_LE(Width(line), columns);
    std::string rest = Plain(line);
    // The separators tighten before any part gives way.
    const bool whole = rest == Plain(JoinParts(parts));
    bool first = true;
    for (const LinePart& part : parts) {
      const std::string lead = first ? "" : Plain(whole ? part.lead : part.tight_lead);
      std::string text = Plain(part.text);
      if (part.shortens && !rest.starts_with(lead + text)) {
        // A shortened song ends with "…" at the end of one of its words.
        const std::size_t cut = rest.find("…");
        ASSERT_NE(cut, std::string::npos) << columns << ": " << Plain(line);
        text = rest.substr(lead.size(), cut - lead.size()) + "…";
        ASSERT_TRUE(Plain(part.text).starts_with(text.substr(0, text.size() - 3) + " "))
            << columns << ": " << Plain(line);
      }
      if (!rest.starts_with(lead + text)) continue;
      rest.erase(0, lead.size() + text.size());
      first = false;
    }
    EXPECT_EQ(rest, "") << columns << ": " << Plain(line);
  }
}

}  // namespace
}  // namespace jelt::ui
