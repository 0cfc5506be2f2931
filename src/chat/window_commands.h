// The commands that show and hide the program's own windows: the command list and the main
// window.
#pragma once

#include "chat/command.h"
#include "chat/shell.h"
#include "platform/reply_style.h"

namespace jelt::chat {

class WindowCommands {
 public:
  WindowCommands(platform::Replies& replies, Shell& shell) : replies_(replies), shell_(shell) {}

  Flow CountCommands(const CommandLine& line);
  Flow ShowCommands(const CommandLine& line);
  Flow HideCommands(const CommandLine& line);
  Flow HideMainWindow(const CommandLine& line);
  Flow ShowMainWindow(const CommandLine& line);

 private:
  platform::Replies& replies_;
  Shell& shell_;
};

}  // namespace jelt::chat
