#include "aolwin/program_windows.h"

#include <algorithm>

namespace jelt::aolwin {

Dword WindowProcess(platform::WindowSystem& windows, Hwnd window) {
  Dword process = 0;
  if (window != 0) windows.GetWindowThreadProcessId(window, &process);
  return process;
}

Hwnd FindMainWindowOf(platform::WindowSystem& windows, const char* class_name,
                      const char* child_class) {
  for (Hwnd window = windows.FindWindowA(class_name, nullptr); window != 0;
       window = windows.FindWindowExA(0, window, class_name, nullptr)) {
    if (windows.FindWindowExA(window, 0, child_class, nullptr) != 0) return window;
  }
  return 0;
}

std::vector<Hwnd> TopWindowsOf(platform::WindowSystem& windows, Dword process,
                               const char* class_name, const char* caption) {
  std::vector<Hwnd> found;
  if (process == 0) return found;
  for (Hwnd window = windows.FindWindowExA(0, 0, class_name, caption); window != 0;
       window = windows.FindWindowExA(0, window, class_name, caption)) {
    if (WindowProcess(windows, window) == process) found.push_back(window);
  }
  return found;
}

NewTopWindow::NewTopWindow(platform::WindowSystem& windows, Dword process, const char* class_name,
                           const char* caption)
    : windows_(windows),
      process_(process),
      class_name_(class_name),
      caption_(caption),
      before_(TopWindowsOf(windows, process, class_name, caption)) {}

Hwnd NewTopWindow::Find() const {
  for (const Hwnd window : TopWindowsOf(windows_, process_, class_name_, caption_)) {
    if (std::find(before_.begin(), before_.end(), window) == before_.end()) return window;
  }
  return 0;
}

}  // namespace jelt::aolwin
