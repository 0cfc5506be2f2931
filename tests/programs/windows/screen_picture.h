// A picture of part of the screen as it is shown, saved as a 24-bit BMP file.
#pragma once

#include <windows.h>

#include <string>

namespace jelt::programs {

// False when the picture could not be taken or written.
bool SaveScreenPicture(const RECT& area, const std::string& path);

// The area of a window on the screen, with a margin around it.
RECT AreaOf(HWND window, int margin = 0);
// The smallest area that holds both.
RECT Union(const RECT& a, const RECT& b);

}  // namespace jelt::programs
