/*
 * Runs the chat commands that count, show and hide the command list and hide or show the main
 * window. Each command asks Shell to do the work and then sends one reply line to the room. The
 * two main-window replies start with the program's banner.
 */
#include "chat/window_commands.h"

#include <string>

namespace jelt::chat {

namespace {

// Prefix shared by the hidden and unhidden replies.
constexpr std::string_view kBanner = " je<u>l</u>t mp³·² <font color=#98ccff>";

}  // namespace

Flow WindowCommands::CountCommands(const CommandLine&) {
  replies_.Send(platform::BaseBody(
      {" cmds: <font color=#98ccff>", std::to_string(shell_.CommandListCount())}));
  return Flow::kGoOn;
}

Flow WindowCommands::ShowCommands(const CommandLine&) {
  shell_.ShowCommandList();
  replies_.Send(platform::BaseBody({" viewing <font color=#98ccff>commands"}));
  return Flow::kGoOn;
}

Flow WindowCommands::HideCommands(const CommandLine&) {
  shell_.HideCommandList();
  replies_.Send(platform::BaseBody({" hideing <font color=#98ccff>commands"}));
  return Flow::kGoOn;
}

Flow WindowCommands::HideMainWindow(const CommandLine&) {
  shell_.HideMainWindow();
  replies_.Send(platform::BaseBody({kBanner, "hidden"}));
  return Flow::kGoOn;
}

Flow WindowCommands::ShowMainWindow(const CommandLine&) {
  shell_.ShowMainWindowOnTop();
  replies_.Send(platform::BaseBody({kBanner, "unhidden"}));
  return Flow::kGoOn;
}

}  // namespace jelt::chat
