// The window system of a real Windows desktop: each call is the user32 or kernel32 function
// of the same name, with the program's handles turned into Windows' own and back.
#pragma once

#include "platform/window_system.h"

namespace jelt::win32 {

class Win32WindowSystem final : public platform::WindowSystem {
 public:
  using Hwnd = platform::Hwnd;
  using Handle = platform::Handle;
  using Dword = platform::Dword;
  using Uint = platform::Uint;

  Hwnd FindWindowA(const char* class_name, const char* window_name) override;
  Hwnd FindWindowExA(Hwnd parent, Hwnd child_after, const char* class_name,
                     const char* window_name) override;
  Hwnd GetWindow(Hwnd window, Uint command) override;
  int GetClassNameA(Hwnd window, char* buffer, int max_count) override;
  int GetWindowTextA(Hwnd window, char* buffer, int max_count) override;
  int GetWindowTextLengthA(Hwnd window) override;
  platform::Lresult SendMessageA(Hwnd window, Uint message, platform::Wparam wparam,
                                 platform::Lparam lparam) override;
  bool PostMessageA(Hwnd window, Uint message, platform::Wparam wparam,
                    platform::Lparam lparam) override;
  bool IsWindowVisible(Hwnd window) override;
  bool GetCursorPos(platform::Point* point) override;
  bool SetCursorPos(int x, int y) override;
  bool ShowWindow(Hwnd window, int command) override;
  Hwnd SetFocus(Hwnd window) override;
  bool SetWindowPos(Hwnd window, Hwnd insert_after, int x, int y, int cx, int cy,
                    Uint flags) override;
  bool ReleaseCapture() override;
  Dword GetWindowThreadProcessId(Hwnd window, Dword* process_id) override;
  Handle OpenProcess(Dword desired_access, bool inherit_handle, Dword process_id) override;
  bool ReadProcessMemory(Handle process, std::uint32_t base_address, void* buffer, std::size_t size,
                         std::size_t* bytes_read) override;
  bool CloseHandle(Handle object) override;
};

}  // namespace jelt::win32
