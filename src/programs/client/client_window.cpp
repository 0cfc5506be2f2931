#include "programs/client/client_window.h"

namespace jelt::programs::client {

LRESULT CALLBACK ClientWindow::WindowProc(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam) {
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
