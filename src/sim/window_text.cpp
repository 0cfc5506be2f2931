/*
 * Copies window text into a caller's buffer, truncated to fit with its terminator, and reads a
 * NUL-terminated string from an lparam.
 */
#include "sim/window_text.h"

#include <algorithm>
#include <cstring>

namespace jelt::sim {

int CopyOut(std::string_view text, char* buffer, platform::Wparam max_count) {
  if (buffer == nullptr || max_count == 0) return 0;
  // With max_count 1 there is room only for the terminator: nothing is copied and 0 is returned.
  const std::size_t n = std::min<std::size_t>(text.size(), max_count - 1);
  std::memcpy(buffer, text.data(), n);
  buffer[n] = '\0';
  return static_cast<int>(n);
}

int CopyOut(std::string_view text, platform::Lparam buffer, platform::Wparam max_count) {
  return CopyOut(text, reinterpret_cast<char*>(buffer), max_count);
}

std::string TextOf(platform::Lparam lparam) {
  return lparam == 0 ? std::string() : std::string(reinterpret_cast<const char*>(lparam));
}

}  // namespace jelt::sim
