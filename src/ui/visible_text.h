// Text for an output that shows one event a line: the control characters that would break
// a line or vanish on a terminal are written as escapes, so that every byte stays visible
// and a line read back means one thing. CR is "\r", LF "\n", NUL "\0", the other control
// characters below a space "\xHH" (two upper-case hex digits), and a backslash "\\"; TAB,
// which separates a speaker from his words, and everything else stay as they are.
#pragma once

#include <string>
#include <string_view>

namespace jelt::ui {

std::string VisibleText(std::string_view text);

}  // namespace jelt::ui
