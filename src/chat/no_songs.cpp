#include "chat/no_songs.h"

namespace jelt::chat {

bool NoSongs(const player::Player& player, aolwin::Replies& replies) {
  if (player.File1.ListCount() != 0) return false;
  replies.Send(aolwin::BaseBody({" please set <font color=#98ccff>dir."}));
  return true;
}

}  // namespace jelt::chat
