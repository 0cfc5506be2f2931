/*
 * Handles an icon's mouse and key messages: a left press marks it pressed, and the release after
 * that press records the click and sends WM_COMMAND to the window that must hear it. A typed key
 * is recorded, and only a toolbar icon passes it on to the client.
 */
#include "programs/client/icon_button.h"

#include <string>

namespace jelt::programs::client {

LRESULT IconButton::OnMessage(UINT message, WPARAM wparam, LPARAM lparam) {
  switch (message) {
    case WM_LBUTTONDOWN:
      pressed_ = true;
      return 0;
    case WM_LBUTTONUP: {
      // A release with no press on this icon before it, such as a drag that ended here, is not a
      // click.
      if (!pressed_) return 0;
      pressed_ = false;
      program_.Record("icon " + std::to_string(toolbar_index_));
      const auto id = static_cast<WORD>(GetWindowLongPtrA(Handle(), GWLP_ID));
      // The toolbar hands its icons' clicks on to the main window.
      const HWND told =
          toolbar_index_ == kNotOnToolbar ? GetParent(Handle()) : GetAncestor(Handle(), GA_ROOT);
      SendMessageA(told, WM_COMMAND, MAKEWPARAM(id, BN_CLICKED),
                   reinterpret_cast<LPARAM>(Handle()));
      return 0;
    }
    case WM_CHAR:
      program_.Record("key " + std::string(1, static_cast<char>(wparam)) + " to icon " +
                      std::to_string(toolbar_index_));
      if (toolbar_index_ != kNotOnToolbar) program_.ToolbarKey(toolbar_index_, wparam);
      return 0;
    default:
      return ClientWindow::OnMessage(message, wparam, lparam);
  }
}

}  // namespace jelt::programs::client
