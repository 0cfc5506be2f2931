/*
 * Splits the world's start line into the world's window and the signed-on name; a null line, one
 * without a space, or a number that is zero, unreadable or above 32 bits gives nothing.
 */
#include "programs/shared/start_line.h"

#include "programs/protocol/message_kinds.h"

namespace jelt::programs {

std::optional<StartLine> ReadStartLine(const char* text) {
  if (text == nullptr) return std::nullopt;
  const std::string line(text);
  // Only the first space splits, so "42 Jo Ann" gives window 42 and the name "Jo Ann".
  const std::size_t space = line.find(' ');
  if (space == std::string::npos) return std::nullopt;
  const std::optional<std::uint64_t> world = protocol::ParseNumber(line.substr(0, space));
  if (!world || *world == 0 || *world > UINT32_MAX) return std::nullopt;
  return StartLine{reinterpret_cast<win32::HWND>(static_cast<win32::ULONG_PTR>(*world)),
                   line.substr(space + 1)};
}

}  // namespace jelt::programs
