// The room commands: going into a private room, out loud or quietly. The work is done by
// the client automation (aolwin/private_rooms.h), which also says in the room what came of it.
#pragma once

#include "aolwin/client.h"
#include "chat/command.h"
#include "chat/shell.h"
#include "platform/files.h"
#include "platform/reply_style.h"

namespace jelt::chat {

class RoomCommands {
 public:
  RoomCommands(platform::Replies& replies, aolwin::Client& client, Shell& shell,
               platform::Files& files);
  RoomCommands(const RoomCommands&) = delete;
  RoomCommands& operator=(const RoomCommands&) = delete;

  Flow EnterRoom(const CommandLine& line);
  Flow EnterRoomQuietly(const CommandLine& line);

 private:
  platform::Replies& replies_;
  aolwin::Client& client_;
  Shell& shell_;
  platform::Files& files_;
};

}  // namespace jelt::chat
