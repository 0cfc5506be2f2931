// The program's handles and Windows' own. The program keeps a window or a process handle as
// a 32-bit number (0 for none), as the handles of a 32-bit desktop are; Windows hands out
// HWNDs and HANDLEs, which are pointers. This is the one place where one becomes the other.
#pragma once

#include <windows.h>

#include <cstdint>

#include "platform/win32_types.h"

namespace jelt::win32 {

// A handle's value fits in 32 bits even on 64-bit Windows, where the upper half is only its
// sign extension; the program runs as a 32-bit process, so nothing is lost either way.
inline HWND ToHwnd(platform::Hwnd window) {
  return reinterpret_cast<HWND>(static_cast<std::uintptr_t>(window));
}

inline platform::Hwnd FromHwnd(HWND window) {
  return static_cast<platform::Hwnd>(reinterpret_cast<std::uintptr_t>(window));
}

// Kernel handles are the process's own small numbers, far inside 32 bits.
inline HANDLE ToHandle(platform::Handle object) {
  return reinterpret_cast<HANDLE>(static_cast<std::uintptr_t>(object));
}

inline platform::Handle FromHandle(HANDLE object) {
  return static_cast<platform::Handle>(reinterpret_cast<std::uintptr_t>(object));
}

}  // namespace jelt::win32
