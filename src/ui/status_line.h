// The status line at the top of the screen: what the player does, in one line that is always
// in sight. It reads the player as the main window and the media player hold it: the song
// and its times from the window's labels, the state, volume, mute and repeat from the media
// player, the mode from the option buttons, and the open song's place in the play list.
#pragma once

#include <optional>
#include <string>

#include "player/player.h"
#include "ui/html_render.h"
#include "ui/session.h"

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
  // The play list's entry that the player has open (playing, paused, or stopped to play
  // again from its start); -1 when it has none there.
  int open_index = -1;
  int count = 0;  // songs in the play list

  // The entry to mark as playing: the open one, unless the player is stopped.
  int PlayingIndex() const { return state == State::kStopped ? -1 : open_index; }
};

PlayerStatus ReadPlayerStatus(player::Player& player);
// The status of the copy of the program that runs; nullopt when none does.
std::optional<PlayerStatus> CurrentPlayerStatus(Session& session);

// "▶ Song  01:23 / 04:56 · vol 80% · mute · repeat · Rand · 3/12"; a state word in place of
// the glyph for a paused or a stopped player.
StyledText StatusLine(const PlayerStatus& status);

}  // namespace jelt::ui
