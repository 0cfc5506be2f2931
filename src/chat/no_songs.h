// The answer of a command that needs songs when the music directory has none.
#pragma once

#include "platform/reply_style.h"
#include "player/player.h"

namespace jelt::chat {

// Sends the no-songs reply when the file list is empty; true when it did, and the command
// then ends the dispatch.
bool NoSongs(const player::Player& player, platform::Replies& replies);

}  // namespace jelt::chat
