#include "win32/win32_window_system.h"

#include <windows.h>

#include "win32/window_handles.h"

namespace jelt::win32 {

platform::Hwnd Win32WindowSystem::FindWindowA(const char* class_name, const char* window_name) {
  return FromHwnd(::FindWindowA(class_name, window_name));
}

platform::Hwnd Win32WindowSystem::FindWindowExA(Hwnd parent, Hwnd child_after,
                                                const char* class_name, const char* window_name) {
  return FromHwnd(::FindWindowExA(ToHwnd(parent), ToHwnd(child_after), class_name, window_name));
}

platform::Hwnd Win32WindowSystem::GetWindow(Hwnd window, Uint command) {
  return FromHwnd(::GetWindow(ToHwnd(window), command));
}

int Win32WindowSystem::GetClassNameA(Hwnd window, char* buffer, int max_count) {
  return ::GetClassNameA(ToHwnd(window), buffer, max_count);
}

int Win32WindowSystem::GetWindowTextA(Hwnd window, char* buffer, int max_count) {
  return ::GetWindowTextA(ToHwnd(window), buffer, max_count);
}

int Win32WindowSystem::GetWindowTextLengthA(Hwnd window) {
  return ::GetWindowTextLengthA(ToHwnd(window));
}

platform::Lresult Win32WindowSystem::SendMessageA(Hwnd window, Uint message,
                                                  platform::Wparam wparam,
                                                  platform::Lparam lparam) {
  return ::SendMessageA(ToHwnd(window), message, wparam, lparam);
}

bool Win32WindowSystem::PostMessageA(Hwnd window, Uint message, platform::Wparam wparam,
                                     platform::Lparam lparam) {
  return ::PostMessageA(ToHwnd(window), message, wparam, lparam) != FALSE;
}

bool Win32WindowSystem::IsWindowVisible(Hwnd window) {
  return ::IsWindowVisible(ToHwnd(window)) != FALSE;
}

bool Win32WindowSystem::GetCursorPos(platform::Point* point) {
  POINT where{};
  if (!::GetCursorPos(&where)) return false;
  *point = {where.x, where.y};
  return true;
}

bool Win32WindowSystem::SetCursorPos(int x, int y) {
  return ::SetCursorPos(x, y) != FALSE;
}

bool Win32WindowSystem::ShowWindow(Hwnd window, int command) {
  return ::ShowWindow(ToHwnd(window), command) != FALSE;
}

platform::Hwnd Win32WindowSystem::SetFocus(Hwnd window) {
  return FromHwnd(::SetFocus(ToHwnd(window)));
}

bool Win32WindowSystem::SetWindowPos(Hwnd window, Hwnd insert_after, int x, int y, int cx, int cy,
                                     Uint flags) {
  return ::SetWindowPos(ToHwnd(window), ToHwnd(insert_after), x, y, cx, cy, flags) != FALSE;
}

bool Win32WindowSystem::ReleaseCapture() {
  return ::ReleaseCapture() != FALSE;
}

platform::Dword Win32WindowSystem::GetWindowThreadProcessId(Hwnd window, Dword* process_id) {
  DWORD process = 0;
  const DWORD thread = ::GetWindowThreadProcessId(ToHwnd(window), &process);
  if (process_id != nullptr) *process_id = process;
  return thread;
}

platform::Handle Win32WindowSystem::OpenProcess(Dword desired_access, bool inherit_handle,
                                                Dword process_id) {
  return FromHandle(::OpenProcess(desired_access, inherit_handle ? TRUE : FALSE, process_id));
}

// The program reads the client's memory at addresses it found in the client's own answers,
// which are 32-bit on the desktop the program was made for.
bool Win32WindowSystem::ReadProcessMemory(Handle process, std::uint32_t base_address, void* buffer,
                                          std::size_t size, std::size_t* bytes_read) {
  SIZE_T read = 0;
  const BOOL done = ::ReadProcessMemory(
      ToHandle(process), reinterpret_cast<LPCVOID>(static_cast<std::uintptr_t>(base_address)),
      buffer, size, &read);
  if (bytes_read != nullptr) *bytes_read = read;
  return done != FALSE;
}

bool Win32WindowSystem::CloseHandle(Handle object) {
  return ::CloseHandle(ToHandle(object)) != FALSE;
}

}  // namespace jelt::win32
