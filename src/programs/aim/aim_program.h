// AIM, the instant messenger, as a second Win32 program on the simulated desktop: what its
// WinMain does (registers its classes and opens the buddy list, captioned with the screen
// name signed on followed by "'s Buddy List"), and what its windows share: the screen name,
// who cannot be reached, and what went out. Its windows are classes of their own, each in its
// file: the buddy list with its new-message button, the message windows, the buttons.
//
// The program's windows use the client's window-object base (programs/client/client_window.h):
// it is no more than the way a Win32 program finds its data through GWLP_USERDATA.
//
// Text inside AIM is Windows-1252.
#pragma once

#include <functional>
#include <set>
#include <string>

#include "programs/aim/win32.h"

namespace jelt::programs::aim {

class AimProgram {
 public:
  explicit AimProgram(std::string screen_name) : screen_name_(std::move(screen_name)) {}
  AimProgram(const AimProgram&) = delete;
  AimProgram& operator=(const AimProgram&) = delete;

  // What WinMain does before its message loop.
  void Start();
  // One turn of the message loop: every message waiting is dispatched.
  void MessageLoopTurn();

  const std::string& ScreenName() const { return screen_name_; }
  // Opens an empty message window, as the buddy list's new-message button does.
  void OpenMessageWindow();

  // The people AIM cannot reach: a message to one of them brings up AIM's "Information"
  // notice. Screen names compare without regard to letter case.
  bool Refuses(const std::string& name) const;
  void SetRefused(const std::string& name, bool refused);

  // What AIM did that a person would see besides its windows: "[aim] NAME: TEXT" and
  // "[aim refused] NAME".
  std::function<void(const std::string& event)> on_event;
  void Tell(const std::string& event) {
    if (on_event) on_event(event);
  }

 private:
  std::string screen_name_;
  std::set<std::string> refused_;  // lower-cased
};

}  // namespace jelt::programs::aim
