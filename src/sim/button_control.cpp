/*
 * Keeps a set of pressed buttons between the down and up messages, so a click needs both, in that
 * order, on the same button; the click itself reaches the parent at once through SendMessageA.
 */
#include "sim/button_control.h"

#include "sim/desktop.h"
#include "sim/win32_api.h"

namespace jelt::sim {

using namespace win32;

Lresult ButtonControl::Procedure(Hwnd button, Uint message, Wparam wparam, Lparam lparam) {
  const bool space = wparam == VK_SPACE;
  if ((message == WM_KEYDOWN && space) || message == WM_LBUTTONDOWN) {
    pressed_.insert(button);
    return 0;
  }
  if ((message == WM_KEYUP && space) || message == WM_LBUTTONUP) {
    // Letting go of a button that is not in the set erases nothing, so no click follows.
    if (pressed_.erase(button) != 0) Click(button);
    return 0;
  }
  switch (message) {
    case BM_CLICK:
      Click(button);
      return 0;
    case WM_NCDESTROY:
      // A button destroyed while held down does not stay in the set.
      pressed_.erase(button);
      return 0;
    default:
      return desktop_.DefWindowProc(button, message, wparam, lparam);
  }
}

void ButtonControl::Click(Hwnd button) {
  const Window* window = desktop_.Find(button);
  const Hwnd parent = desktop_.Parent(button);
  // Without a window record or a parent there is nobody to tell, so the click is dropped.
  if (window == nullptr || parent == 0) return;
  desktop_.SendMessageA(parent, WM_COMMAND, MAKEWPARAM(LOWORD(window->id), BN_CLICKED),
                        static_cast<Lparam>(button));
}

}  // namespace jelt::sim
