#include "programs/other/other_program.h"

#include "programs/shared/modal_calls.h"

namespace jelt::programs::other {

void OtherProgram::MessageLoopTurn() {
  MSG message;
  while (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) {
    TranslateMessage(&message);
    DispatchMessageA(&message);
  }
}

void OtherProgram::ShowDialog(const std::string& caption) {
  ShowBox(nullptr, "", caption.c_str(), MB_OK);
}

HWND OtherProgram::OpenWindow(const std::string& class_name, const std::string& caption,
                              const std::vector<Control>& controls, HWND parent) {
  Register(class_name);
  const DWORD style = WS_VISIBLE | (parent != nullptr ? WS_CHILD : 0);
  const HWND window = CreateWindowExA(0, class_name.c_str(), caption.c_str(), style, 0, 0, 0, 0,
                                      parent, nullptr, nullptr, nullptr);
  if (window == nullptr) return nullptr;
  if (parent != nullptr) BringWindowToTop(window);
  for (const Control& control : controls) {
    Register(control.class_name);
    CreateWindowExA(0, control.class_name.c_str(), control.text.c_str(), WS_CHILD | WS_VISIBLE, 0,
                    0, 0, 0, window, nullptr, nullptr, nullptr);
  }
  return window;
}

void OtherProgram::Register(const std::string& class_name) {
  if (!registered_.insert(class_name).second) return;
  WNDCLASSA wnd_class{};
  wnd_class.lpfnWndProc = &DefWindowProcA;
  wnd_class.lpszClassName = registered_.find(class_name)->c_str();
  RegisterClassA(&wnd_class);
}

}  // namespace jelt::programs::other
