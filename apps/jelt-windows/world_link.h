// jelt.exe's end of a world that runs it (jelt.exe --world HANDLE), as the chat client's end
// is the client's: a control window of the program's process, from which it tells the world's
// window that it has started (with the thread that runs its windows, which the world holds
// still while it changes several things at one moment), that it has run its start-up, and
// what it showed, played and did to files; and at which it takes the world's lines that act
// on its windows and boxes, answering each with nothing, or with why it could not be done,
// and where the world's clock starts. The events travel as the program has them, UTF-8.
#pragma once

#include <windows.h>

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "programs/shared/control_window.h"

namespace jelt::windows_app {

class WorldLink {
 public:
  explicit WorldLink(HWND world);

  // Whether the control window is there and the world's window is a window.
  bool Connected() const { return control_.Handle() != nullptr && IsWindow(control_.World()); }
  void TellStarted();
  // The program has run its start-up: the world's next lines come after it.
  void TellReady();
  void Tell(const std::string& event);

  // Carries out a line of the world's script; nullopt when it was, and otherwise why not.
  std::function<std::optional<std::string>(const std::string& line)> on_act;
  // The world's clock stood at its start at this system time.
  std::function<void(std::uint64_t origin)> on_clock;

 private:
  void Take(const programs::protocol::Message& message);

  programs::ControlWindow control_;
};

}  // namespace jelt::windows_app
