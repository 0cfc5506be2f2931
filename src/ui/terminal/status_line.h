// The status line at the top of the screen: what the player does, in one line that is always
// in sight. It reads the player as the main window and the media player hold it: the song
// the media player has open (named as the play list shows it, less its ".mp3" and with
// spaces for underscores, however the song was started), its times from the window's
// labels, the state, volume, mute and repeat from the media player, the mode from the option
// buttons, and the open song's place in the play list. The window's own song label is the
// program's, and some ways of starting a song leave it naming the one before.
#pragma once

#include <optional>
#include <string>

#include "app/program_host.h"
#include "player/player.h"
#include "ui/terminal/fitted_line.h"
#include "ui/terminal/html_render.h"

namespace jelt::ui {

struct PlayerStatus {
  enum class State { kStopped, kPlaying, kPaused };

  State state = State::kStopped;
  std::string song;  // the open song's name; "" when the player has none open
  std::string elapsed = "00:00";
  std::string length = "00:00";
  // The same in seconds, as the media player tells them; a length of 0 when none is open.
  double position_s = 0;
  double length_s = 0;
  int volume_percent = 100;  // as "vol N" sets it
  bool muted = false;
  bool repeating = false;
  std::string mode;
  // The play list's entry that the player has open (playing, paused, or stopped to play
  // again from its start); -1 when it has none there.
  int open_index = -1;
  int count = 0;  // songs in the play list

  // The entry to mark as playing: the open one, unless the player is stopped.
  int PlayingIndex() const { return state == State::kStopped ? -1 : open_index; }
};

PlayerStatus ReadPlayerStatus(player::Player& player);
// The status of the copy of the program that runs; nullopt when none does.
std::optional<PlayerStatus> CurrentPlayerStatus(app::ProgramHost& session);

// The name the screen gives a song file: "My_Song.mp3" is "My Song".
std::string SongName(std::string_view path);

// "▶ Song  01:23 / 04:56 · vol 80% · mute · repeat · Rand · 3/12"; a state word in place of
// the glyph for a paused or a stopped player. As parts, the state and the song matter most
// and the song's place in the play list least.
std::vector<LinePart> StatusParts(const PlayerStatus& status);
// The parts joined, at whatever width it takes.
StyledText StatusLine(const PlayerStatus& status);

// The ranks of the status line's parts, and of the parts that the host adds to it.
namespace status_rank {
inline constexpr int kState = 100;
inline constexpr int kSong = 90;
inline constexpr int kHostState = 85;
inline constexpr int kTimes = 80;
inline constexpr int kHelp = 75;
inline constexpr int kMute = 70;
inline constexpr int kVolume = 60;
inline constexpr int kRepeat = 55;
inline constexpr int kWhoAndWhere = 50;
inline constexpr int kMode = 40;
inline constexpr int kPlace = 30;
}  // namespace status_rank

}  // namespace jelt::ui
