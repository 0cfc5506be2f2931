// The other program's end of the protocol with the world: the dialogs and windows the world
// asks it to open, and the handle of each new window, answered. Which program touched one of
// its windows is no part of it: a window procedure cannot tell which process sent it a
// message, so the program cannot say.
#pragma once

#include "programs/other/other_program.h"
#include "programs/shared/control_window.h"

namespace jelt::programs::other {

class OtherControl {
 public:
  // The class of the program's control window, by which the world finds it among the
  // message-only windows.
  static constexpr const char* kClassName = "Jelt Other Control";

  OtherControl(OtherProgram& program, HWND world);
  OtherControl(const OtherControl&) = delete;
  OtherControl& operator=(const OtherControl&) = delete;

 private:
  void Take(const protocol::Message& message);
  void OpenWindow(const std::vector<std::string>& fields);

  OtherProgram& program_;
  ControlWindow window_;
};

}  // namespace jelt::programs::other
