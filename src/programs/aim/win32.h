// The Win32 API as AIM sees it: windows.h's names and signatures only; on the simulated
// desktop, the desktop's shim.
#pragma once

#include "programs/win32.h"

namespace jelt::programs::aim {

using namespace jelt::programs::win32;

}  // namespace jelt::programs::aim
