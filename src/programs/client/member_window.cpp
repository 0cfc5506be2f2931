/*
 * Builds a member window's children when it is created, in this order: the "Ignore Member" check
 * box bound to the window's name, two icons that are not toolbar icons, then a static.
 */
#include "programs/client/member_window.h"

#include <memory>

#include "programs/client/icon_button.h"
#include "programs/client/ignore_check_box.h"

namespace jelt::programs::client {

LRESULT MemberWindow::OnMessage(UINT message, WPARAM wparam, LPARAM lparam) {
  // Only creation is handled here; every other message, WM_CLOSE included, goes to the base
  // window.
  if (message != WM_CREATE) return ClientWindow::OnMessage(message, wparam, lparam);
  constexpr DWORD kChild = WS_CHILD | WS_VISIBLE;
  ClientWindow::Create(std::make_unique<IgnoreCheckBox>(program_, name_), "_AOL_Checkbox",
                       "Ignore Member", kChild, Handle());
  for (int i = 0; i < 2; ++i) {
    ClientWindow::Create(std::make_unique<IconButton>(program_, IconButton::kNotOnToolbar),
                         "_AOL_Icon", "", kChild, Handle());
  }
  CreateWindowExA(0, "_AOL_Static", "Member Options", kChild, 0, 0, 0, 0, Handle(), nullptr,
                  nullptr, nullptr);
  return 0;
}

}  // namespace jelt::programs::client
