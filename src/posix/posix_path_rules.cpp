/*
 * One PosixPathRules for the whole process, made on its first use.
 */
#include "posix/posix_path_rules.h"

namespace jelt::posix {

const PosixPathRules& LinuxPaths() {
  static const PosixPathRules rules;
  return rules;
}

}  // namespace jelt::posix
