#include "programs/shared/control_window.h"

namespace jelt::programs {

using namespace win32;

ControlWindow::ControlWindow(const char* class_name, HWND world, Handler handler)
    : world_(world), handler_(std::move(handler)) {
  WNDCLASSA wnd_class{};
  wnd_class.lpfnWndProc = &WindowProc;
  wnd_class.lpszClassName = class_name;
  RegisterClassA(&wnd_class);  // fails harmlessly when the class is there already
  hwnd_ =
      CreateWindowExA(0, class_name, "", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, nullptr, nullptr);
  if (hwnd_ != nullptr) SetWindowLongPtrA(hwnd_, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
}

ControlWindow::~ControlWindow() {
  if (hwnd_ != nullptr && IsWindow(hwnd_)) {
    SetWindowLongPtrA(hwnd_, GWLP_USERDATA, 0);
    DestroyWindow(hwnd_);
  }
}

bool ControlWindow::Tell(const protocol::Message& message) const {
  return protocol::Send(hwnd_, world_, message);
}

LRESULT CALLBACK ControlWindow::WindowProc(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam) {
  if (message != WM_COPYDATA) return DefWindowProcA(hwnd, message, wparam, lparam);
  auto* control = reinterpret_cast<ControlWindow*>(GetWindowLongPtrA(hwnd, GWLP_USERDATA));
  const std::optional<protocol::Message> received = protocol::Received(lparam);
  if (control == nullptr || !received) return FALSE;
  // The handler may end the program and this window with it: copy what it needs first.
  const Handler handler = control->handler_;
  handler(*received);
  return TRUE;
}

}  // namespace jelt::programs
