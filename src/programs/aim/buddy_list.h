// "_Oscar_BuddyListWin", AIM's main window, captioned "NAME's Buddy List": an
// "_Oscar_TabGroup" whose first "_Oscar_IconBtn" opens an empty message window.
#pragma once

#include "programs/aim/aim_program.h"
#include "programs/client/client_window.h"

namespace jelt::programs::aim {

class BuddyList final : public client::ClientWindow {
 public:
  static constexpr WORD kNewMessageId = 100;

  explicit BuddyList(AimProgram& program) : program_(program) {}

 protected:
  LRESULT OnMessage(UINT message, WPARAM wparam, LPARAM lparam) override;

 private:
  AimProgram& program_;
};

}  // namespace jelt::programs::aim
