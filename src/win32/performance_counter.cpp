#include "win32/performance_counter.h"

#include <windows.h>

namespace jelt::win32 {

namespace {

// Fixed at boot, so read once.
double TicksPerSecond() {
  static const double ticks = [] {
    LARGE_INTEGER frequency{};
    QueryPerformanceFrequency(&frequency);
    return static_cast<double>(frequency.QuadPart);
  }();
  return ticks;
}

}  // namespace

// The count is split into whole seconds and the ticks beyond, so that a counter running at
// 10 MHz for weeks keeps its sub-microsecond digits in the double.
double PerformanceSeconds() {
  LARGE_INTEGER count{};
  QueryPerformanceCounter(&count);
  const auto ticks_per_second = static_cast<long long>(TicksPerSecond());
  const long long whole = count.QuadPart / ticks_per_second;
  const long long rest = count.QuadPart % ticks_per_second;
  return static_cast<double>(whole) + static_cast<double>(rest) / TicksPerSecond();
}

}  // namespace jelt::win32
