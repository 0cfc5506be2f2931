#include "aolwin/waiting_sends.h"

#include <algorithm>

namespace jelt::aolwin {

WaitingSends::Waiting::Waiting(WaitingSends& sends, platform::Hwnd window)
    : sends_(sends), window_(window) {
  sends_.windows_.push_back(window_);
}

WaitingSends::Waiting::~Waiting() {
  std::vector<platform::Hwnd>& windows = sends_.windows_;
  const auto registered = std::find(windows.begin(), windows.end(), window_);
  if (registered != windows.end()) windows.erase(registered);
}

platform::Hwnd WaitingSends::Earliest(const std::function<bool(platform::Hwnd)>& open) const {
  for (const platform::Hwnd window : windows_) {
    if (open(window)) return window;
  }
  return 0;
}

}  // namespace jelt::aolwin
