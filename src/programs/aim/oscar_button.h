// An "_Oscar_IconBtn": AIM's button. Clicked (the left button pressed and let go on it), it
// tells its top-level window with WM_COMMAND: its control id and BN_CLICKED in wparam, itself
// in lparam.
#pragma once

#include "programs/aim/win32.h"
#include "programs/client/client_window.h"

namespace jelt::programs::aim {

class OscarButton final : public client::ClientWindow {
 protected:
  LRESULT OnMessage(UINT message, WPARAM wparam, LPARAM lparam) override;

 private:
  bool pressed_ = false;
};

}  // namespace jelt::programs::aim
