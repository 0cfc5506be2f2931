// The status line at the top of the screen: what the player does, in one line that is always
// in sight. It reads the player as the main window and the media player hold it: the song
// and its times from the window's labels, the state, volume, mute and repeat from the media
// player, the mode from the option buttons and the position from the play list's cursor.
#pragma once

#include <string>

#include "player/player.h"
#include "ui/html_render.h"

namespace jelt::ui {

struct PlayerStatus {
  enum class State { kStopped, kPlaying, kPaused };

  State state = State::kStopped;
  std::string song;  // as the main window shows it; "" when it shows none
  std::string elapsed = "00:00";
  std::string length = "00:00";
  int volume_percent = 100;  // as "vol N" sets it
  bool muted = false;
  bool repeating = false;
  std::string mode;
  int position = 0;  // of the play list's current song, from 1; 0 when there is none
  int count = 0;     // songs in the play list
};

PlayerStatus ReadPlayerStatus(player::Player& player);

// "▶ Song  01:23 / 04:56 · vol 80% · mute · repeat · Rand · 3/12"; a state word in place of
// the glyph for a paused or a stopped player.
StyledText StatusLine(const PlayerStatus& status);

}  // namespace jelt::ui
