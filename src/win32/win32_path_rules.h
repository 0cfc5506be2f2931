// How Windows spells paths (platform/path_rules.h): "\" and "/" both separate; a path
// starts from a drive's root ("C:\"), from the current directory of a drive ("C:"), from a
// share of a server ("\\server\share\"), from the root of the current drive ("\"), or from
// the current directory. Names are compared as the file system compares them: without
// letter case, by Windows' own upper-casing of UTF-16, which is what CompareStringOrdinal
// does when it ignores case.
#pragma once

#include "platform/path_rules.h"

namespace jelt::win32 {

class Win32PathRules final : public platform::PathRules {
 public:
  char Separator() const override { return '\\'; }
  bool IsSeparator(char c) const override { return c == '\\' || c == '/'; }
  std::size_t RootLength(std::string_view path) const override;
  bool SameName(std::string_view a, std::string_view b) const override;
};

// The rules every Win32Files gives; they hold no state.
const Win32PathRules& WindowsPaths();

}  // namespace jelt::win32
