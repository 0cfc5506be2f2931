// The program's own names of Win32's messages, keys and flags are spelled apart from
// windows.h's macros, so that a file may include both (this one does, in that order). Their
// values must still be Windows' own: the compiler holds each to it here.
#include <windows.h>

#include "platform/win32_types.h"

namespace jelt::win32 {
namespace {

using namespace platform;

static_assert(wm::kSetText == WM_SETTEXT && wm::kGetText == WM_GETTEXT &&
              wm::kGetTextLength == WM_GETTEXTLENGTH && wm::kClose == WM_CLOSE &&
              wm::kKeyDown == WM_KEYDOWN && wm::kKeyUp == WM_KEYUP && wm::kChar == WM_CHAR &&
              wm::kCommand == WM_COMMAND && wm::kSysCommand == WM_SYSCOMMAND &&
              wm::kTimer == WM_TIMER && wm::kLButtonDown == WM_LBUTTONDOWN &&
              wm::kLButtonUp == WM_LBUTTONUP && wm::kLButtonDblClk == WM_LBUTTONDBLCLK);
static_assert(bm::kGetCheck == BM_GETCHECK && bm::kSetCheck == BM_SETCHECK &&
              bst::kUnchecked == BST_UNCHECKED && bst::kChecked == BST_CHECKED);
static_assert(em::kGetSel == EM_GETSEL && em::kSetSel == EM_SETSEL &&
              em::kGetModify == EM_GETMODIFY && em::kSetModify == EM_SETMODIFY &&
              em::kGetLineCount == EM_GETLINECOUNT && em::kLineIndex == EM_LINEINDEX &&
              em::kLineLength == EM_LINELENGTH);
static_assert(lb::kSetCurSel == LB_SETCURSEL && lb::kGetCurSel == LB_GETCURSEL &&
              lb::kGetCount == LB_GETCOUNT && lb::kGetItemData == LB_GETITEMDATA);
static_assert(vk::kReturn == VK_RETURN && vk::kSpace == VK_SPACE && vk::kDown == VK_DOWN);
static_assert(gw::kHwndNext == GW_HWNDNEXT && gw::kOwner == GW_OWNER && gw::kChild == GW_CHILD);
static_assert(sw::kHide == SW_HIDE && sw::kShow == SW_SHOW && sw::kMinimize == SW_MINIMIZE &&
              sw::kRestore == SW_RESTORE);
static_assert(swp::kNoSize == SWP_NOSIZE && swp::kNoMove == SWP_NOMOVE);
static_assert(access::kProcessVmRead == PROCESS_VM_READ &&
              access::kStandardRightsRequired == STANDARD_RIGHTS_REQUIRED);
// HWND_TOP and HWND_TOPMOST are handles, (HWND)0 and (HWND)-1, which no constant expression
// can compare; tests/win32/window_handles_test.cpp holds them to ToHwnd.

}  // namespace
}  // namespace jelt::win32
