#include "ui/status_line.h"

#include <algorithm>
#include <cmath>

#include "ui/terminal_panel_frame.h"

namespace jelt::ui {

namespace {

constexpr std::string_view kSeparator = "  ·  ";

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
  const std::string directory = player.EntryPath("");
  const std::string_view open = player.OpenPath();
  if (!open.starts_with(directory)) return -1;
  const std::string_view name = open.substr(directory.size());
  const platform::ListBox& list = player.List4;
  if (list.ListIndex() >= 0 && list.Text() == name) return list.ListIndex();
  for (int index = 0; index < list.ListCount(); ++index) {
    if (list.List(index) == name) return index;
  }
  return -1;
}

}  // namespace

PlayerStatus ReadPlayerStatus(player::Player& player) {
  platform::MediaEngine& engine = player.MediaPlayer1();
  PlayerStatus status;
  status.state = StateOf(engine.PlayState());
  status.song = player.Label4.Caption();
  status.elapsed = player.Label2.Caption();
  status.length = player.Label3.Caption();
  // "vol N" sets N % as 25 hundredths of a decibel a step below the loudest.
  status.volume_percent =
      std::clamp(static_cast<int>(std::lround((engine.Volume() + 2500) / 25.0)), 0, 100);
  status.muted = engine.Mute();
  status.repeating = engine.PlayCount() == 0;
  const int mode = player.modes.Selected();
  if (mode >= 0) status.mode = player.modes.Caption(mode);
  status.count = player.List4.ListCount();
  status.open_index = OpenIndex(player);
  return status;
}

std::optional<PlayerStatus> CurrentPlayerStatus(Session& session) {
  app::Program* program = session.CurrentProgram();
  if (program == nullptr) return std::nullopt;
  return ReadPlayerStatus(program->MainWindow().player);
}

StyledText StatusLine(const PlayerStatus& status) {
  StyledText line;
  AppendStyled(line, " ", kPanelTextStyle);
  AppendStyled(line, StateWord(status.state), kPanelChosenStyle);
  if (!status.song.empty()) {
    AppendStyled(line, " " + std::string(ShownText(status.song)), kPanelValueStyle);
    AppendStyled(line, "  " + status.elapsed + " / " + status.length, kPanelTextStyle);
  }
  AppendStyled(line, kSeparator, kPanelTextStyle);
  AppendStyled(line, "vol " + std::to_string(status.volume_percent) + "%", kPanelValueStyle);
  if (status.muted) {
    AppendStyled(line, kSeparator, kPanelTextStyle);
    AppendStyled(line, "mute", kPanelChosenStyle);
  }
  if (status.repeating) {
    AppendStyled(line, kSeparator, kPanelTextStyle);
    AppendStyled(line, "repeat", kPanelChosenStyle);
  }
  AppendStyled(line, kSeparator, kPanelTextStyle);
  AppendStyled(line, status.mode, kPanelValueStyle);
  AppendStyled(line, kSeparator, kPanelTextStyle);
  AppendStyled(line,
               status.open_index >= 0
                   ? std::to_string(status.open_index + 1) + "/" + std::to_string(status.count)
                   : std::to_string(status.count) + " songs",
               kPanelValueStyle);
  return line;
}

}  // namespace jelt::ui
