#include "win32/win32_path_rules.h"

#include <windows.h>

#include <optional>
#include <string>

#include "win32/wide_text.h"

namespace jelt::win32 {

std::size_t Win32PathRules::RootLength(std::string_view path) const {
  const auto separator_at = [&](std::size_t at) {
    return at < path.size() && IsSeparator(path[at]);
  };
  const auto name_end = [&](std::size_t at) {
    while (at < path.size() && !IsSeparator(path[at]))
      ++at;
    return at;
  };
  if (separator_at(0) && separator_at(1)) {
    // The server's name, the separator after it, and the share's name.
    std::size_t end = name_end(2);
    if (separator_at(end)) end = name_end(end + 1);
    return separator_at(end) ? end + 1 : end;
  }
  const bool drive = path.size() >= 2 && path[1] == ':' &&
                     ((path[0] >= 'A' && path[0] <= 'Z') || (path[0] >= 'a' && path[0] <= 'z'));
  if (drive) return separator_at(2) ? 3 : 2;
  return separator_at(0) ? 1 : 0;
}

// A name that is not well-formed UTF-8 reached no file under the wide functions, so it is
// the same name only as the very same bytes.
bool Win32PathRules::SameName(std::string_view a, std::string_view b) const {
  const std::optional<std::wstring> wide_a = Widen(a);
  const std::optional<std::wstring> wide_b = Widen(b);
  if (!wide_a || !wide_b) return a == b;
  return CompareStringOrdinal(wide_a->data(), static_cast<int>(wide_a->size()), wide_b->data(),
                              static_cast<int>(wide_b->size()), TRUE) == CSTR_EQUAL;
}

const Win32PathRules& WindowsPaths() {
  static const Win32PathRules rules;
  return rules;
}

}  // namespace jelt::win32
