/*
 * Creates a uniquely named directory under the system temporary directory with mkdtemp, and
 * removes it with everything in it on destruction; path_ stays empty on failure.
 */
#include "temp_home.h"

#include <stdlib.h>

#include <filesystem>

namespace jelt::scenario {

TempHome::TempHome(std::string_view name) {
  std::string pattern =
      (std::filesystem::temp_directory_path() / (std::string(name) + "-XXXXXX")).string();
  if (::mkdtemp(pattern.data()) != nullptr) path_ = pattern;
}

TempHome::~TempHome() {
  std::error_code ignored;
  if (!path_.empty()) std::filesystem::remove_all(path_, ignored);
}

}  // namespace jelt::scenario
