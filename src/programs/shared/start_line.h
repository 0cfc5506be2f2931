// The command line the world starts a program with: the world's window, in decimal, a space,
// and the name signed on (the rest of the line, spaces and all).
#pragma once

#include <optional>
#include <string>

#include "programs/win32.h"

namespace jelt::programs {

struct StartLine {
  win32::HWND world = nullptr;
  std::string name;
};

// The line's parts; none for a line without a window or with one that is not a plain
// 32-bit number.
std::optional<StartLine> ReadStartLine(const char* text);

}  // namespace jelt::programs
