#include "programs/client/client_window.h"

#ifdef _WIN32
#include "programs/client/gdi/client_look.h"
#endif

namespace jelt::programs::client {

// On Windows a person sees the client's windows: what they look like is answered first, and
// what the window's own procedure changed is painted after it (gdi/client_look.h).
LRESULT CALLBACK ClientWindow::WindowProc(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam) {
#ifdef _WIN32
  if (const std::optional<LRESULT> answer = LookAnswer(hwnd, message, wparam, lparam)) {
    return *answer;
  }
  const LRESULT result = Dispatch(hwnd, message, wparam, lparam);
  LookAfter(hwnd, message);
  return result;
#else
  return Dispatch(hwnd, message, wparam, lparam);
#endif
}

LRESULT ClientWindow::Dispatch(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam) {
  if (message == WM_CREATE && lparam != 0) {
    const auto* create = reinterpret_cast<const CREATESTRUCTA*>(lparam);
    if (auto* object = static_cast<ClientWindow*>(create->lpCreateParams)) {
      object->hwnd_ = hwnd;
      SetWindowLongPtrA(hwnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(object));
    }
  }
  auto* object = reinterpret_cast<ClientWindow*>(GetWindowLongPtrA(hwnd, GWLP_USERDATA));
  if (object == nullptr) return DefWindowProcA(hwnd, message, wparam, lparam);
  const LRESULT result = object->OnMessage(message, wparam, lparam);
  // A window whose creation fails leaves its object to the creator, who still holds it.
  const bool creation_failed = message == WM_CREATE && result == -1;
  if (message == WM_NCDESTROY || creation_failed) {
    SetWindowLongPtrA(hwnd, GWLP_USERDATA, 0);
    if (!creation_failed) delete object;
  }
  return result;
}

WNDPROC ClientWindow::Subclass(std::unique_ptr<ClientWindow> window, HWND hwnd) {
  if (!IsWindow(hwnd)) return nullptr;
  window->hwnd_ = hwnd;
  SetWindowLongPtrA(hwnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(window.release()));
  return reinterpret_cast<WNDPROC>(
      SetWindowLongPtrA(hwnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&WindowProc)));
}

}  // namespace jelt::programs::client
