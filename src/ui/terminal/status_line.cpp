/*
 * Reads the player's state into a PlayerStatus and turns it into parts of a one-line status.
 * ReadPlayerStatus gathers the media engine's state, the time labels' captions, the selected mode
 * and where the open file sits in List4; CurrentPlayerStatus gives none when the session has no
 * program. StatusParts gives each piece a rank from status_rank and its separator for JoinParts,
 * and StatusLine puts a space before the joined runs.
 */
#include "ui/terminal/status_line.h"

#include <algorithm>
#include <cmath>

#include "player/player_state.h"
#include "ui/terminal/terminal_panel_frame.h"

namespace jelt::ui {

namespace {

constexpr std::string_view kSeparator = "  ·  ";

// Every engine state but playing and paused counts as stopped.
PlayerStatus::State StateOf(int play_state) {
  switch (play_state) {
    case platform::MediaEngine::kPlaying:
      return PlayerStatus::State::kPlaying;
    case platform::MediaEngine::kPaused:
      return PlayerStatus::State::kPaused;
    default:
      return PlayerStatus::State::kStopped;
  }
}

std::string_view StateWord(PlayerStatus::State state) {
  switch (state) {
    case PlayerStatus::State::kPlaying:
      return "▶";
    case PlayerStatus::State::kPaused:
      return "paused";
    case PlayerStatus::State::kStopped:
      break;
  }
  return "stopped";
}

// The play list's entry for the file the player has open. The status is read at every
// redraw (the elapsed time ticks them), so the entry is found by its name without building a
// path for each, and the selected entry, which is the open one but while the member browses,
// is looked at first.
int OpenIndex(const player::Player& player) {
  // EntryPath("") gives the directory prefix: with "/music/" and an open "/music/a.mp3" the name
  // looked for is "a.mp3"; a file outside the directory gives -1.
  const std::string directory = player.EntryPath("");
  const std::string_view open = player.OpenPath();
  if (!open.starts_with(directory)) return -1;
  const std::string_view name = open.substr(directory.size());
  const platform::ListBox& list = player.List4;
  // The selected entry is checked first; only if it differs is the list searched from the top.
  if (list.ListIndex() >= 0 && list.Text() == name) return list.ListIndex();
  for (int index = 0; index < list.ListCount(); ++index) {
    if (list.List(index) == name) return index;
  }
  return -1;
}

}  // namespace

std::string SongName(std::string_view path) {
  const std::size_t slash = path.find_last_of('/');
  // Only the part after the last slash is passed to DisplayName.
  return player::DisplayName(slash == std::string_view::npos ? path : path.substr(slash + 1));
}

PlayerStatus ReadPlayerStatus(player::Player& player) {
  platform::MediaEngine& engine = player.MediaPlayer1();
  PlayerStatus status;
  status.state = StateOf(engine.PlayState());
  status.song = SongName(player.OpenPath());
  status.elapsed = player.Label2.Caption();
  status.length = player.Label3.Caption();
  status.position_s = engine.CurrentPosition();
  status.length_s = engine.Duration();
  // "vol N" sets N % as 25 hundredths of a decibel a step below the loudest.
  status.volume_percent =
      std::clamp(static_cast<int>(std::lround((engine.Volume() + 2500) / 25.0)), 0, 100);
  status.muted = engine.Mute();
  // A play count of 0 is taken as repeating.
  status.repeating = engine.PlayCount() == 0;
  const int mode = player.modes.Selected();
  // With no mode selected the mode stays empty and StatusParts leaves it out.
  if (mode >= 0) status.mode = player.modes.Caption(mode);
  status.count = player.List4.ListCount();
  status.open_index = OpenIndex(player);
  return status;
}

std::optional<PlayerStatus> CurrentPlayerStatus(app::ProgramHost& session) {
  app::Program* program = session.CurrentProgram();
  if (program == nullptr) return std::nullopt;
  return ReadPlayerStatus(program->MainWindow().player);
}

std::vector<LinePart> StatusParts(const PlayerStatus& status) {
  namespace rank = status_rank;
  const auto part = [](std::string_view text, const TextStyle& style, int rank) {
    return Part(text, style, rank, kSeparator, kPanelTextStyle);
  };
  // The state word is always the first part and has no separator of its own.
  std::vector<LinePart> parts{Part(StateWord(status.state), kPanelChosenStyle, rank::kState)};
  if (!status.song.empty()) {
    // Only the song's part is marked as one that can be shortened, and the times follow it after
    // two spaces rather than the dot separator.
    LinePart song = Part(ShownText(status.song), kPanelValueStyle, rank::kSong, " ");
    song.shortens = true;
    parts.push_back(std::move(song));
    parts.push_back(
        Part(status.elapsed + " / " + status.length, kPanelTextStyle, rank::kTimes, "  "));
  }
  parts.push_back(
      part("vol " + std::to_string(status.volume_percent) + "%", kPanelValueStyle, rank::kVolume));
  if (status.muted) parts.push_back(part("mute", kPanelChosenStyle, rank::kMute));
  if (status.repeating) parts.push_back(part("repeat", kPanelChosenStyle, rank::kRepeat));
  if (!status.mode.empty()) parts.push_back(part(status.mode, kPanelValueStyle, rank::kMode));
  // The place reads "3/12" for the third of twelve entries, or "12 songs" when the open file is
  // not found in the list.
  parts.push_back(part(status.open_index >= 0 ? std::to_string(status.open_index + 1) + "/" +
                                                    std::to_string(status.count)
                                              : std::to_string(status.count) + " songs",
                       kPanelValueStyle, rank::kPlace));
  return parts;
}

StyledText StatusLine(const PlayerStatus& status) {
  StyledText line;
  AppendStyled(line, " ", kPanelTextStyle);
  for (const StyledRun& run : JoinParts(StatusParts(status)))
    AppendStyled(line, run.text, run.style);
  return line;
}

}  // namespace jelt::ui
