/*
 * The two ends of the Win32 text messages: copying text out to a caller's buffer, and reading the
 * string a message carries.
 */
#include "programs/shared/window_text.h"

#include <algorithm>
#include <cstring>

namespace jelt::programs {

int CopyOut(std::string_view text, win32::LPARAM buffer, win32::WPARAM max_count) {
  char* const out = reinterpret_cast<char*>(buffer);
  if (out == nullptr || max_count == 0) return 0;
  // One place is kept for the NUL: a buffer of 4 gets "abc" of "abcdef", and 3 is returned.
  const std::size_t n = std::min<std::size_t>(text.size(), max_count - 1);
  std::memcpy(out, text.data(), n);
  out[n] = '\0';
  return static_cast<int>(n);
}

std::string TextOf(win32::LPARAM lparam) {
  return lparam == 0 ? std::string() : std::string(reinterpret_cast<const char*>(lparam));
}

}  // namespace jelt::programs
