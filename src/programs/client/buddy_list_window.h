// The buddy list ("Buddy List Window") and the window that sets the buddy lists up: each an
// "AOL Child" holding the list of buddies ("_AOL_Listbox") and six "_AOL_Icon"s. The fifth
// icon of the buddy list opens the setup window, captioned "NAME's Buddy Lists"; the fifth
// icon of the setup window opens the privacy preferences. Closing either (WM_CLOSE)
// destroys it, as the default procedure does.
#pragma once

#include "programs/client/aol_program.h"
#include "programs/client/client_window.h"

namespace jelt::programs::client {

class BuddyListWindow final : public ClientWindow {
 public:
  enum class Kind { kBuddyList, kSetup };

  static constexpr LPCSTR kBuddyListCaption = "Buddy List Window";
  static constexpr int kIcons = 6;
  // The place among the icons, from 0, of the one that opens the next window.
  static constexpr int kOpensNext = 4;

  BuddyListWindow(AolProgram& program, Kind kind) : program_(program), kind_(kind) {}

 protected:
  LRESULT OnMessage(UINT message, WPARAM wparam, LPARAM lparam) override;

 private:
  void Build();

  AolProgram& program_;
  Kind kind_;
};

}  // namespace jelt::programs::client
