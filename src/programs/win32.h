// The Win32 API the programs are written against: windows.h itself when they are built for
// Windows, and otherwise the simulated desktop's API, which has windows.h's names and
// meaning. The programs' code names it through jelt::programs::win32 either way.
#pragma once

#ifdef _WIN32
#include <windows.h>
namespace jelt::programs::win32 {
using ::DWORD;
using ::HMENU;
using ::HWND;
using ::LPARAM;
using ::LRESULT;
using ::UINT;
using ::ULONG_PTR;
using ::WPARAM;
}  // namespace jelt::programs::win32
#else
#include "sim/win32_api.h"
namespace jelt::programs::win32 {
using namespace jelt::sim::win32;
}  // namespace jelt::programs::win32
#endif
