// The room commands: going into a private room, out loud or quietly, and busting into a full
// one. The work is done by the chat client (chat/client_operations.h), which also says in the
// room what came of it; busting goes on in the main window's timers, with the stop-busting
// window up.
#pragma once

#include "aolwin/busting.h"
#include "aolwin/stop_busting_window.h"
#include "chat/client_operations.h"
#include "chat/command.h"
#include "chat/shell.h"
#include "platform/files.h"
#include "platform/form_holder.h"

namespace jelt::chat {

// The main window's busting state and the stop-busting window.
struct RoomControls {
  aolwin::BustingControls busting;
  platform::FormHolder<aolwin::Form8>& Form8;
};

class RoomCommands {
 public:
  RoomCommands(ClientOperations& client, Shell& shell, platform::Files& files,
               const RoomControls& controls);
  RoomCommands(const RoomCommands&) = delete;
  RoomCommands& operator=(const RoomCommands&) = delete;

  Flow EnterRoom(const CommandLine& line);
  Flow EnterRoomQuietly(const CommandLine& line);
  Flow Bust(const CommandLine& line);

 private:
  ClientOperations& client_;
  Shell& shell_;
  platform::Files& files_;
  RoomControls controls_;
};

}  // namespace jelt::chat
