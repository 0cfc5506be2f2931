#include "ui/terminal/fitted_line.h"

#include <algorithm>
#include <numeric>

#include "ui/terminal/terminal_screen.h"

namespace jelt::ui {

namespace {

// A part that shortens keeps at least this many columns while parts beneath it are left.
constexpr int kShortestWhileOthersShow = 20;
constexpr std::string_view kEllipsis = "…";

void Append(StyledText& out, const StyledText& text) {
  for (const StyledRun& run : text)
    AppendStyled(out, run.text, run.style);
}

// The first `bytes` bytes of the text's runs.
StyledText FirstBytes(const StyledText& text, std::size_t bytes) {
  StyledText out;
  for (const StyledRun& run : text) {
    if (bytes == 0) break;
    const std::size_t taken = std::min(bytes, run.text.size());
    AppendStyled(out, std::string_view(run.text).substr(0, taken), run.style);
    bytes -= taken;
  }
  return out;
}

std::string Plain(const StyledText& text) {
  std::string plain;
  for (const StyledRun& run : text)
    plain += run.text;
  return plain;
}

// The parts at `shown` joined, with their tight leads or not, the one at `shortened` (if
// any) cut to `columns`.
StyledText Join(const std::vector<LinePart>& parts, const std::vector<std::size_t>& shown,
                bool tight, std::size_t shortened = SIZE_MAX, int columns = 0) {
  StyledText out;
  for (const std::size_t index : shown) {
    const LinePart& part = parts[index];
    if (!out.empty()) Append(out, tight ? part.tight_lead : part.lead);
    Append(out, index == shortened ? ShortenAtWord(part.text, columns) : part.text);
  }
  return out;
}

}  // namespace

StyledText ShortenAtWord(const StyledText& text, int columns) {
  if (Width(text) <= columns) return text;
  const int ellipsis = Width({{std::string(kEllipsis), {}}});
  if (columns <= ellipsis) return {};
  StyledText cut = CutToWidth(text, columns - ellipsis);
  const std::string plain = Plain(cut);
  // A cut that falls on the end of a word keeps the word.
  const bool at_word_end = Plain(text)[plain.size()] == ' ';
  const std::size_t space = at_word_end ? std::string::npos : plain.find_last_of(' ');
  if (space != std::string::npos) {
    const std::size_t end = plain.find_last_not_of(' ', space);
    if (end != std::string::npos) cut = FirstBytes(cut, end + 1);
  }
  const TextStyle style = cut.empty() ? TextStyle{} : cut.back().style;
  AppendStyled(cut, kEllipsis, style);
  return cut;
}

StyledText JoinParts(const std::vector<LinePart>& parts) {
  std::vector<std::size_t> all(parts.size());
  std::iota(all.begin(), all.end(), 0);
  return Join(parts, all, false);
}

StyledText FitParts(const std::vector<LinePart>& parts, int columns) {
  const StyledText whole = JoinParts(parts);
  if (Width(whole) <= columns) return whole;
  // The order in which parts go: the lowest rank first, and of equal ranks the rightmost.
  std::vector<std::size_t> going(parts.size());
  std::iota(going.begin(), going.end(), 0);
  std::stable_sort(going.begin(), going.end(), [&parts](std::size_t a, std::size_t b) {
    return parts[a].rank != parts[b].rank ? parts[a].rank < parts[b].rank : a > b;
  });
  for (std::size_t dropped = 0; dropped <= parts.size(); ++dropped) {
    std::vector<std::size_t> shown(going.begin() + static_cast<std::ptrdiff_t>(dropped),
                                   going.end());
    std::sort(shown.begin(), shown.end());
    const StyledText tight = Join(parts, shown, true);
    if (Width(tight) <= columns) return tight;
    for (const std::size_t index : shown) {
      const LinePart& part = parts[index];
      if (!part.shortens) continue;
      const int room = columns - (Width(tight) - Width(part.text));
      const bool alone_at_its_rank =
          std::all_of(shown.begin(), shown.end(),
                      [&](std::size_t other) { return parts[other].rank >= part.rank; });
      const int least = alone_at_its_rank ? 1 : kShortestWhileOthersShow;
      if (room >= least && !ShortenAtWord(part.text, room).empty())
        return Join(parts, shown, true, index, room);
    }
  }
  return {};
}

LinePart Part(std::string_view text, const TextStyle& style, int rank, std::string_view lead,
              const TextStyle& lead_style) {
  LinePart part;
  AppendStyled(part.lead, lead, lead_style);
  // Two blanks or more either side of a separator tighten to one.
  std::string tight(lead);
  for (std::size_t at; (at = tight.find("  ")) != std::string::npos;)
    tight.erase(at, 1);
  AppendStyled(part.tight_lead, tight, lead_style);
  AppendStyled(part.text, text, style);
  part.rank = rank;
  return part;
}

}  // namespace jelt::ui
