// AIM's end of the protocol with the world: whom AIM cannot reach, set by the world, and
// what AIM did that a person would see ("[aim] NAME: TEXT", "[aim refused] NAME"), told back.
// Text is AIM's own, Windows-1252.
#pragma once

#include "programs/aim/aim_program.h"
#include "programs/shared/control_window.h"

namespace jelt::programs::aim {

class AimControl {
 public:
  // The class of AIM's control window, by which the world finds it among the message-only
  // windows.
  static constexpr const char* kClassName = "Jelt AIM Control";

  AimControl(AimProgram& program, HWND world);
  ~AimControl();
  AimControl(const AimControl&) = delete;
  AimControl& operator=(const AimControl&) = delete;

  HWND Handle() const { return window_.Handle(); }

 private:
  void Take(const programs::protocol::Message& message);

  AimProgram& program_;
  programs::ControlWindow window_;
};

}  // namespace jelt::programs::aim
