/*
 * Keeps a reported window's last known visibility and minimised state and tells the program of
 * each change once Watch has taken the starting state. Destroy and WM_CLOSE both stop the telling
 * first, so the hiding that destruction causes is never told.
 */
#include "programs/client/reported_window.h"

#include <string>

namespace jelt::programs::client {

void ReportedWindow::Watch() {
  watching_ = true;
  visible_ = IsWindowVisible(Handle()) != 0;
  minimised_ = IsIconic(Handle()) != 0;
}

bool ReportedWindow::Destroy(HWND window) {
  if (ReportedWindow* reported = Of<ReportedWindow>(window)) reported->watching_ = false;
  return DestroyWindow(window) != 0;
}

LRESULT ReportedWindow::OnMessage(UINT message, WPARAM wparam, LPARAM lparam) {
  // Telling stops before the default procedure destroys the window on WM_CLOSE.
  if (message == WM_CLOSE) watching_ = false;
  if (message == WM_WINDOWPOSCHANGED && watching_) Report();
  return DefWindowProcA(Handle(), message, wparam, lparam);
}

void ReportedWindow::Report() {
  const bool visible = IsWindowVisible(Handle()) != 0;
  const bool minimised = IsIconic(Handle()) != 0;
  const bool was_visible = visible_;
  const bool was_minimised = minimised_;
  visible_ = visible;
  minimised_ = minimised;
  // The new state is kept even when nothing changed; a move or resize alone tells nothing.
  if (visible == was_visible && minimised == was_minimised) return;
  char caption[256] = {};
  const int length = GetWindowTextA(Handle(), caption, sizeof caption);
  const std::string prefix = "[window] " + std::string(caption, length > 0 ? length : 0) + " ";
  if (visible != was_visible) program_.Tell(prefix + (visible ? "shown" : "hidden"));
  if (minimised != was_minimised) program_.Tell(prefix + (minimised ? "minimised" : "restored"));
}

}  // namespace jelt::programs::client
