// The Win32 API as the client program sees it. The client is written as a Win32 program,
// with windows.h's names and signatures only; built for Windows, this header would include
// <windows.h>. On the simulated desktop it is the desktop's shim.
#pragma once

#include "sim/win32_api.h"

namespace jelt::sim::client {

using namespace jelt::sim::win32;

}  // namespace jelt::sim::client
