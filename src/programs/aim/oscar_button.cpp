/*
 * Makes an AIM button report a completed click to its top-level window.
 */
#include "programs/aim/oscar_button.h"

#include "programs/aim/win32.h"

namespace jelt::programs::aim {

LRESULT OscarButton::OnMessage(UINT message, WPARAM wparam, LPARAM lparam) {
  switch (message) {
    case WM_LBUTTONDOWN:
      pressed_ = true;
      return 0;
    case WM_LBUTTONUP: {
      // A release counts only after a press on this button, so a press elsewhere and a release
      // here send nothing.
      if (!pressed_) return 0;
      pressed_ = false;
      const auto id = static_cast<WORD>(GetWindowLongPtrA(Handle(), GWLP_ID));
      SendMessageA(GetAncestor(Handle(), GA_ROOT), WM_COMMAND, MAKEWPARAM(id, BN_CLICKED),
                   reinterpret_cast<LPARAM>(Handle()));
      return 0;
    }
    default:
      return ClientWindow::OnMessage(message, wparam, lparam);
  }
}

}  // namespace jelt::programs::aim
