/*
 * Keeps each edit box's text and caret in a map keyed by window, filled on WM_CREATE and dropped
 * on WM_NCDESTROY. Other messages go to the desktop's default procedure.
 */
#include "sim/edit_control.h"

#include "sim/desktop.h"
#include "sim/win32_api.h"
#include "sim/window_text.h"

namespace jelt::sim {

using namespace win32;

Lresult EditControl::Procedure(Hwnd edit, Uint message, Wparam wparam, Lparam lparam) {
  switch (message) {
    case WM_CREATE: {
      std::string caption = desktop_.CaptionOf(edit);
      const std::size_t end = caption.size();
      // The caret starts after the caption, so "abc" gives caret 3.
      boxes_[edit] = {std::move(caption), end};
      return 0;
    }
    case WM_NCDESTROY:
      boxes_.erase(edit);
      return 0;
    case WM_SETTEXT:
      boxes_[edit] = {TextOf(lparam), 0};
      return 1;
    case WM_GETTEXTLENGTH:
      return static_cast<Lresult>(boxes_[edit].text.size());
    case WM_GETTEXT:
      return CopyOut(boxes_[edit].text, lparam, wparam);
    case WM_CHAR: {
      Box& box = boxes_[edit];
      if (wparam == VK_BACK) {
        // Backspace at caret 0 does nothing; otherwise it removes the character before the caret.
        if (box.caret > 0) box.text.erase(--box.caret, 1);
      } else if (wparam >= 32 && wparam < 256) {
        box.text.insert(box.caret++, 1, static_cast<char>(wparam));
      }
      return 0;
    }
    default:
      return desktop_.DefWindowProc(edit, message, wparam, lparam);
  }
}

}  // namespace jelt::sim
