// How the programs' windows hand their text to a caller and take text from one, as the Win32
// text messages do, and how a program reads the text of a window of its own.
#pragma once

#include <string>
#include <string_view>

#include "programs/win32.h"

namespace jelt::programs {

// Copies text into a caller's buffer of max_count characters, terminator included, as
// WM_GETTEXT and GetWindowTextA do. Returns the characters copied; a NUL inside the text is
// copied like any other character, and the count tells where the text ends.
int CopyOut(std::string_view text, win32::LPARAM buffer, win32::WPARAM max_count);

// The text a WM_SETTEXT carries: a NUL-terminated string, or none.
std::string TextOf(win32::LPARAM lparam);

}  // namespace jelt::programs
