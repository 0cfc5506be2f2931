// The selected song's ID3 tag: told in the room, shown, edited and removed.
#pragma once

#include "chat/command.h"
#include "id3tag/tag_windows.h"
#include "platform/event_loop.h"
#include "platform/reply_style.h"
#include "player/player.h"

namespace jelt::chat {

class Tags {
 public:
  Tags(player::Player& player, platform::Replies& replies, platform::EventLoop& loop,
       id3tag::TagWindows& tag_windows)
      : player_(player), replies_(replies), loop_(loop), tag_windows_(tag_windows) {}

  Flow TellTags(const CommandLine& line);
  Flow EditTags(const CommandLine& line);
  Flow ViewTags(const CommandLine& line);
  Flow RemoveTags(const CommandLine& line);

 private:
  player::Player& player_;
  platform::Replies& replies_;
  platform::EventLoop& loop_;
  id3tag::TagWindows& tag_windows_;
};

}  // namespace jelt::chat
