/*
 * With an empty song list, asks the room to set dir and returns true. Otherwise it just returns
 * false.
 */
#include "chat/no_songs.h"

namespace jelt::chat {

bool NoSongs(const player::Player& player, platform::Replies& replies) {
  if (player.File1.ListCount() != 0) return false;
  replies.Send(platform::BaseBody({" please set <font color=#98ccff>dir."}));
  return true;
}

}  // namespace jelt::chat
