// The Win32 vocabulary that the automation speaks: handle and parameter types, and the
// messages, key codes and flags it sends, with their numeric values.
//
// windows.h gives the same values as macros (WM_SETTEXT, VK_RETURN, ...), and a macro
// replaces its name wherever it stands, in any namespace. So that a file of the Windows build
// can include both, the program's own names are spelled apart: each family lives in a
// namespace named after its Win32 prefix, and each value is a constant named after the rest
// of its Win32 name (wm::kSetText is WM_SETTEXT, vk::kReturn is VK_RETURN).
#pragma once

#include <cstdint>

namespace jelt::platform {

// Window handles are 32-bit values; 0 means "no window".
using Hwnd = std::uint32_t;
// Kernel object handles (processes); 0 means "none".
using Handle = std::uint32_t;
using Dword = std::uint32_t;
using Uint = std::uint32_t;
using Wparam = std::uintptr_t;
using Lparam = std::intptr_t;
using Lresult = std::intptr_t;

struct Point {
  int x = 0;
  int y = 0;
};

// Window messages.
namespace wm {
inline constexpr Uint kSetText = 0x000C;
inline constexpr Uint kGetText = 0x000D;
inline constexpr Uint kGetTextLength = 0x000E;
inline constexpr Uint kClose = 0x0010;
inline constexpr Uint kKeyDown = 0x0100;
inline constexpr Uint kKeyUp = 0x0101;
inline constexpr Uint kChar = 0x0102;
inline constexpr Uint kCommand = 0x0111;
inline constexpr Uint kSysCommand = 0x0112;
inline constexpr Uint kTimer = 0x0113;
inline constexpr Uint kLButtonDown = 0x0201;
inline constexpr Uint kLButtonUp = 0x0202;
inline constexpr Uint kLButtonDblClk = 0x0203;
}  // namespace wm

// Button messages, and what BM_GETCHECK answers.
namespace bm {
inline constexpr Uint kGetCheck = 0x00F0;
inline constexpr Uint kSetCheck = 0x00F1;
}  // namespace bm
namespace bst {
inline constexpr Lresult kUnchecked = 0;
inline constexpr Lresult kChecked = 1;
}  // namespace bst

// Edit control messages.
namespace em {
inline constexpr Uint kGetSel = 0x00B0;
inline constexpr Uint kSetSel = 0x00B1;
inline constexpr Uint kGetModify = 0x00B8;
inline constexpr Uint kSetModify = 0x00B9;
inline constexpr Uint kGetLineCount = 0x00BA;
inline constexpr Uint kLineIndex = 0x00BB;
inline constexpr Uint kLineLength = 0x00C1;
}  // namespace em

// List box messages.
namespace lb {
inline constexpr Uint kSetCurSel = 0x0186;
inline constexpr Uint kGetCurSel = 0x0188;
inline constexpr Uint kGetCount = 0x018B;
inline constexpr Uint kGetItemData = 0x0199;
}  // namespace lb

// Virtual key codes.
namespace vk {
inline constexpr Wparam kReturn = 13;
inline constexpr Wparam kSpace = 32;
inline constexpr Wparam kDown = 40;
}  // namespace vk

// GetWindow commands.
namespace gw {
inline constexpr Uint kHwndNext = 2;
inline constexpr Uint kOwner = 4;
inline constexpr Uint kChild = 5;
}  // namespace gw

// ShowWindow commands.
namespace sw {
inline constexpr int kHide = 0;
inline constexpr int kShow = 5;
inline constexpr int kMinimize = 6;
inline constexpr int kRestore = 9;
}  // namespace sw

// SetWindowPos: where a window goes in the z-order, and what it keeps.
namespace hwnd {
inline constexpr Hwnd kTop = 0;
inline constexpr Hwnd kTopmost = 0xFFFFFFFF;  // (HWND)-1
}  // namespace hwnd
namespace swp {
inline constexpr Uint kNoSize = 0x0001;
inline constexpr Uint kNoMove = 0x0002;
}  // namespace swp

// OpenProcess access rights.
namespace access {
inline constexpr Dword kProcessVmRead = 0x0010;
inline constexpr Dword kStandardRightsRequired = 0x000F0000;
}  // namespace access

}  // namespace jelt::platform
