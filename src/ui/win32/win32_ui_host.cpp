#include "ui/win32/win32_ui_host.h"

#include <windows.h>

#include "win32/input_dialog.h"
#include "win32/wide_text.h"

namespace jelt::ui {

Win32UiHost::Win32UiHost(platform::EventLoop& loop) : loop_(loop), forms_(&loop, Screen()) {}

void Win32UiHost::ShowMessageBox(std::string_view text, std::string_view title) {
  const std::wstring wide_text = win32::Widen(text).value_or(std::wstring());
  const std::wstring wide_title = win32::Widen(title).value_or(std::wstring());
  MessageBoxW(nullptr, wide_text.c_str(), wide_title.c_str(), MB_OK | MB_TOPMOST);
  loop_.RaiseIfEnding();
}

std::string Win32UiHost::InputBox(std::string_view prompt, std::string_view title,
                                  std::string_view default_text) {
  std::optional<std::string> answer = win32::RunInputDialog(nullptr, prompt, title, default_text);
  loop_.RaiseIfEnding();
  return answer.value_or("");
}

// The program places its windows in twips, 1440 to an inch, at the screen's dots per inch.
platform::ScreenSize Win32UiHost::Screen() {
  const HDC screen = GetDC(nullptr);
  const int dpi_x = GetDeviceCaps(screen, LOGPIXELSX);
  const int dpi_y = GetDeviceCaps(screen, LOGPIXELSY);
  ReleaseDC(nullptr, screen);
  return {MulDiv(GetSystemMetrics(SM_CXSCREEN), 1440, dpi_x > 0 ? dpi_x : 96),
          MulDiv(GetSystemMetrics(SM_CYSCREEN), 1440, dpi_y > 0 ? dpi_y : 96)};
}

}  // namespace jelt::ui
