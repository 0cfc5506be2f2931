// IRC's formatting written so that a table of cases can be read: [b] bold, [i] italics,
// [u] underline, [s] strikethrough, [o] reset, [c] a colour code alone, [c4,12] a colour code
// with its digits as written.
#pragma once

#include <string>
#include <string_view>

#include "irc/formatting.h"

namespace jelt::irc {

inline std::string Marked(std::string_view marked) {
  std::string out;
  for (std::size_t at = 0; at < marked.size();) {
    const std::size_t end = marked.find(']', at);
    if (marked[at] != '[' || end == std::string_view::npos) {
      out += marked[at++];
      continue;
    }
    const std::string_view name = marked.substr(at + 1, end - at - 1);
    if (name == "b") out += kBold;
    if (name == "i") out += kItalic;
    if (name == "u") out += kUnderline;
    if (name == "s") out += kStrikethrough;
    if (name == "o") out += kReset;
    if (name.starts_with('c')) out += kColour + std::string(name.substr(1));
    at = end + 1;
  }
  return out;
}

}  // namespace jelt::irc
