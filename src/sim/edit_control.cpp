#include "sim/edit_control.h"

#include "sim/desktop.h"
#include "sim/win32_api.h"
#include "sim/window_text.h"

namespace jelt::sim {

using namespace win32;

Lresult EditControl::Procedure(Hwnd edit, Uint message, Wparam wparam, Lparam lparam) {
  switch (message) {
    case WM_CREATE:
      texts_[edit] = desktop_.CaptionOf(edit);
      return 0;
    case WM_NCDESTROY:
      texts_.erase(edit);
      return 0;
    case WM_SETTEXT:
      texts_[edit] = TextOf(lparam);
      return 1;
    case WM_GETTEXTLENGTH:
      return static_cast<Lresult>(texts_[edit].size());
    case WM_GETTEXT:
      return CopyOut(texts_[edit], lparam, wparam);
    case WM_CHAR:
      if (wparam == VK_BACK) {
        if (!texts_[edit].empty()) texts_[edit].pop_back();
      } else if (wparam >= 32 && wparam < 256) {
        texts_[edit].push_back(static_cast<char>(wparam));
      }
      return 0;
    default:
      return desktop_.DefWindowProc(edit, message, wparam, lparam);
  }
}

}  // namespace jelt::sim
