// Tells Windows that a window of the client shows something new, so that Windows paints it
// again once the client's queue is empty. The simulated desktop paints nothing, so there a
// change has nobody to tell.
#pragma once

#include "programs/client/win32.h"

namespace jelt::programs::client {

#ifdef _WIN32
inline void Repaint(HWND window) {
  // A null window would have Windows paint the whole desktop again.
  if (window != nullptr) InvalidateRect(window, nullptr, TRUE);
}
#else
inline void Repaint(HWND) {}
#endif

}  // namespace jelt::programs::client
