// Text between the program and Windows' wide ("W") functions: UTF-8 inside the program,
// UTF-16 for Windows, so that every name a path can hold reaches the file system as it is,
// whatever the process's code page.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace jelt::win32 {

// Nothing when the text is not well-formed UTF-8 or holds a NUL: a name that cannot be
// told exactly must not be taken for another one.
std::optional<std::wstring> Widen(std::string_view utf8);
// A lone surrogate, which no UTF-8 can hold, becomes U+FFFD.
std::string Narrow(std::wstring_view utf16);

}  // namespace jelt::win32
