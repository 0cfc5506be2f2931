// The Win32 API as the other program sees it: windows.h's names and signatures only; on the
// simulated desktop, the desktop's shim.
#pragma once

#include "programs/win32.h"

namespace jelt::programs::other {

using namespace jelt::programs::win32;

}  // namespace jelt::programs::other
