#include "aolwin/program_windows.h"

#include <algorithm>
#include <utility>

namespace jelt::aolwin {

Dword WindowProcess(platform::WindowSystem& windows, Hwnd window) {
  Dword process = 0;
  if (window != 0) windows.GetWindowThreadProcessId(window, &process);
  return process;
}

std::vector<Hwnd> SteadyWalk(const std::function<std::vector<Hwnd>()>& walk) {
  // Windows change in bursts (a window comes up and is raised), so a few walks find one
  // that agrees with the walk before it; should none, the last is the best there is.
  constexpr int kMostWalks = 6;
  std::vector<Hwnd> last = walk();
  for (int walks = 1; walks < kMostWalks; ++walks) {
    std::vector<Hwnd> again = walk();
    if (again == last) break;
    last = std::move(again);
  }
  return last;
}

Hwnd FindMainWindowOf(platform::WindowSystem& windows, const char* class_name,
                      const char* child_class) {
  const std::vector<Hwnd> candidates = SteadyWalk([&] {
    std::vector<Hwnd> found;
    for (Hwnd window = windows.FindWindowExA(0, 0, class_name, nullptr); window != 0;
         window = windows.FindWindowExA(0, window, class_name, nullptr)) {
      found.push_back(window);
    }
    return found;
  });
  for (const Hwnd window : candidates) {
    if (windows.FindWindowExA(window, 0, child_class, nullptr) != 0) return window;
  }
  return 0;
}

std::vector<Hwnd> TopWindowsOf(platform::WindowSystem& windows, Dword process,
                               const char* class_name, const char* caption) {
  if (process == 0) return {};
  return SteadyWalk([&] {
    std::vector<Hwnd> found;
    for (Hwnd window = windows.FindWindowExA(0, 0, class_name, caption); window != 0;
         window = windows.FindWindowExA(0, window, class_name, caption)) {
      if (WindowProcess(windows, window) == process) found.push_back(window);
    }
    return found;
  });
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
