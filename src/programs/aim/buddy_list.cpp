/*
 * Builds AIM's buddy list on WM_CREATE, a tab group holding the new-message button, and opens a
 * message window when that button reports a click.
 */
#include "programs/aim/buddy_list.h"

#include <memory>

#include "programs/aim/oscar_button.h"

namespace jelt::programs::aim {

namespace {

constexpr DWORD kChild = WS_CHILD | WS_VISIBLE;

}  // namespace

LRESULT BuddyList::OnMessage(UINT message, WPARAM wparam, LPARAM lparam) {
  switch (message) {
    case WM_CREATE: {
      const HWND tabs = CreateWindowExA(0, "_Oscar_TabGroup", "", kChild, 0, 0, 0, 0, Handle(),
                                        nullptr, nullptr, nullptr);
      ClientWindow::Create(std::make_unique<OscarButton>(), "_Oscar_IconBtn", "", kChild, tabs,
                           kNewMessageId);
      return 0;
    }
    case WM_COMMAND:
      // lparam carries the sending button's handle; a zero lparam, as a menu or accelerator sends,
      // opens nothing.
      if (LOWORD(wparam) == kNewMessageId && lparam != 0) program_.OpenMessageWindow();
      return 0;
    default:
      return ClientWindow::OnMessage(message, wparam, lparam);
  }
}

}  // namespace jelt::programs::aim
