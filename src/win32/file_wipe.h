// Wiping a file on Windows: platform::Files::Wipe, with every check that keeps it from
// destroying what it must not.
#pragma once

#include <string>

#include "platform/files.h"

namespace jelt::win32 {

platform::WipeResult WipeFile(const std::string& path, const platform::Files::Overwrite& overwrite);

}  // namespace jelt::win32
