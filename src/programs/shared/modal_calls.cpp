#include "programs/shared/modal_calls.h"

#ifdef _WIN32
#include <deque>
#include <functional>
#include <string>
#include <utility>
#endif

namespace jelt::programs {

using namespace win32;

#ifdef _WIN32

namespace {

// The boxes and menus waiting for the message loop, oldest first; a timer of no window
// (its WM_TIMER comes through the loop after the messages already posted) brings up each.
std::deque<std::function<void()>>& Waiting() {
  static std::deque<std::function<void()>> waiting;
  return waiting;
}

void CALLBACK ShowNext(HWND, UINT, UINT_PTR timer, DWORD) {
  KillTimer(nullptr, timer);
  if (Waiting().empty()) return;
  const std::function<void()> show = std::move(Waiting().front());
  Waiting().pop_front();
  show();
}

void Later(std::function<void()> show) {
  Waiting().push_back(std::move(show));
  SetTimer(nullptr, 0, 0, &ShowNext);
}

}  // namespace

void ShowBox(HWND owner, const char* text, const char* caption, UINT type) {
  Later([owner, text = std::string(text), caption = std::string(caption), type] {
    MessageBoxA(IsWindow(owner) ? owner : nullptr, text.c_str(), caption.c_str(), type);
  });
}

void ShowPopupMenu(HMENU menu, UINT flags, int x, int y, HWND owner) {
  Later([=] {
    if (IsWindow(owner)) TrackPopupMenu(menu, flags, x, y, 0, owner, nullptr);
  });
}

#else

void ShowBox(HWND owner, const char* text, const char* caption, UINT type) {
  MessageBoxA(owner, text, caption, type);
}

void ShowPopupMenu(HMENU menu, UINT flags, int x, int y, HWND owner) {
  TrackPopupMenu(menu, flags, x, y, 0, owner, nullptr);
}

#endif

}  // namespace jelt::programs
