// The room commands: going into a private room, out loud or quietly, and busting into a full
// one. The work is done by the client automation (aolwin/private_rooms.h, aolwin/busting.h),
// which also says in the room what came of it; busting goes on in the main window's timers,
// with the stop-busting window up.
#pragma once

#include "aolwin/busting.h"
#include "aolwin/client.h"
#include "aolwin/stop_busting_window.h"
#include "chat/command.h"
#include "chat/shell.h"
#include "platform/files.h"
#include "platform/form_holder.h"
#include "platform/reply_style.h"

namespace jelt::chat {

// The main window's busting state and the stop-busting window.
struct RoomControls {
  aolwin::BustingControls busting;
  platform::FormHolder<aolwin::Form8>& Form8;
};

class RoomCommands {
 public:
  RoomCommands(platform::Replies& replies, aolwin::Client& client, Shell& shell,
               platform::Files& files, const RoomControls& controls);
  RoomCommands(const RoomCommands&) = delete;
  RoomCommands& operator=(const RoomCommands&) = delete;

  Flow EnterRoom(const CommandLine& line);
  Flow EnterRoomQuietly(const CommandLine& line);
  Flow Bust(const CommandLine& line);

 private:
  platform::Replies& replies_;
  aolwin::Client& client_;
  Shell& shell_;
  platform::Files& files_;
  RoomControls controls_;
};

}  // namespace jelt::chat
