// The Win32 API as the client program sees it. The client is written as a Win32 program,
// with windows.h's names and signatures only; built for Windows, this header would include
// <windows.h>. On the simulated desktop it is the desktop's shim.
#pragma once

#include "programs/win32.h"

namespace jelt::programs::client {

using namespace jelt::programs::win32;

}  // namespace jelt::programs::client
