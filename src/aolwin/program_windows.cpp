#include "aolwin/program_windows.h"

#include <algorithm>
#include <utility>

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

FreshWindows::FreshWindows(Lister list) : list_(std::move(list)), before_(list_()) {}

FreshWindows::FreshWindows(platform::WindowSystem& windows, Dword process, const char* class_name,
                           const char* caption)
    : FreshWindows([windows = &windows, process, class_name, caption] {
        return TopWindowsOf(*windows, process, class_name, caption);
      }) {}

std::vector<Hwnd> FreshWindows::FindAll() const {
  std::vector<Hwnd> found = list_();
  std::erase_if(found, [this](Hwnd window) {
    return std::find(before_.begin(), before_.end(), window) != before_.end();
  });
  return found;
}

Hwnd FreshWindows::Find(const Accept& accept) const {
  for (const Hwnd window : FindAll()) {
    if (!accept || accept(window)) return window;
  }
  return 0;
}

}  // namespace jelt::aolwin
