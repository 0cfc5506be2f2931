// Seconds as the milliseconds that Windows' waits take: rounded up, so that a wait never
// ends before its moment, and INFINITE for a wait without end.
#pragma once

#include <windows.h>

#include <cmath>

namespace jelt::win32 {

inline DWORD WaitMilliseconds(double seconds) {
  if (!(seconds > 0)) return 0;
  const double milliseconds = std::ceil(seconds * 1000);
  return milliseconds >= INFINITE ? INFINITE : static_cast<DWORD>(milliseconds);
}

}  // namespace jelt::win32
