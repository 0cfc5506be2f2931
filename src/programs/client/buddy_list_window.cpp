/*
 * Builds a buddy list or setup window holding a list box and six icons whose control ids run from
 * 400, and opens the next window when the icon at place kOpensNext is clicked.
 */
#include "programs/client/buddy_list_window.h"

#include <memory>

#include "programs/client/icon_button.h"
#include "programs/client/main_frame.h"

namespace jelt::programs::client {

namespace {

constexpr DWORD kChild = WS_CHILD | WS_VISIBLE;
constexpr WORD kFirstIconId = 400;

}  // namespace

LRESULT BuddyListWindow::OnMessage(UINT message, WPARAM wparam, LPARAM lparam) {
  switch (message) {
    case WM_CREATE:
      Build();
      return 0;
    case WM_COMMAND:
      // That icon has id 404 (400 + 4); kind_ picks which window it opens, and nothing opens
      // without a main frame.
      if (LOWORD(wparam) == kFirstIconId + kOpensNext && lparam != 0) {
        if (MainFrame* frame = program_.Frame()) {
          if (kind_ == Kind::kBuddyList) {
            frame->OpenBuddySetup();
          } else {
            frame->OpenPrivacyPreferences();
          }
        }
      }
      return 0;
    default:
      return ClientWindow::OnMessage(message, wparam, lparam);
  }
}

void BuddyListWindow::Build() {
  CreateWindowExA(0, "_AOL_Listbox", "", kChild, 0, 0, 0, 0, Handle(), nullptr, nullptr, nullptr);
  for (int i = 0; i < kIcons; ++i) {
    ClientWindow::Create(std::make_unique<IconButton>(program_, IconButton::kNotOnToolbar),
                         "_AOL_Icon", "", kChild, Handle(), kFirstIconId + i);
  }
}

}  // namespace jelt::programs::client
