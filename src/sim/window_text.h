// How a simulated window hands its text to a caller and takes text from one, as the Win32
// text messages do.
#pragma once

#include <string>
#include <string_view>

#include "platform/win32_types.h"

namespace jelt::sim {

// Copies text into a caller's buffer of max_count characters, terminator included, as
// WM_GETTEXT and GetWindowTextA do. Returns the characters copied; a NUL inside the text is
// copied like any other character, and the count tells where the text ends.
int CopyOut(std::string_view text, char* buffer, platform::Wparam max_count);
int CopyOut(std::string_view text, platform::Lparam buffer, platform::Wparam max_count);

// The text a WM_SETTEXT carries: a NUL-terminated string, or none.
std::string TextOf(platform::Lparam lparam);

}  // namespace jelt::sim
