// How Linux spells paths (platform/path_rules.h): one root, "/", which is also the only
// separator, and names told apart by every byte, letter case too.
#pragma once

#include "platform/path_rules.h"

namespace jelt::posix {

class PosixPathRules final : public platform::PathRules {
 public:
  char Separator() const override { return '/'; }
  bool IsSeparator(char c) const override { return c == '/'; }
  std::size_t RootLength(std::string_view path) const override {
    return path.starts_with('/') ? 1 : 0;
  }
  bool SameName(std::string_view a, std::string_view b) const override { return a == b; }
};

// The rules every PosixFiles gives; they hold no state.
const PosixPathRules& LinuxPaths();

}  // namespace jelt::posix
