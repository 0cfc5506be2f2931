// The Win32 API as AIM sees it: windows.h's names and signatures only; on the simulated
// desktop, the desktop's shim.
#pragma once

#include "sim/win32_api.h"

namespace jelt::sim::aim {

using namespace jelt::sim::win32;

}  // namespace jelt::sim::aim
