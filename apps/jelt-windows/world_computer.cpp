/*
 * Gives the world's computer a clock and an uptime that run from a system-time origin shared by
 * the world's processes.
 */
#include "world_computer.h"

#include <windows.h>

#include <cmath>

namespace jelt::windows_app {

std::uint64_t SystemTimeNow() {
  FILETIME now{};
  GetSystemTimePreciseAsFileTime(&now);
  return (static_cast<std::uint64_t>(now.dwHighDateTime) << 32) | now.dwLowDateTime;
}

double WorldClock::Elapsed() const {
  const std::uint64_t now = SystemTimeNow();
  // FILETIME steps are 100 ns, so dividing by 1e7 gives seconds; an origin still ahead of now
  // gives 0.
  return now > origin_ ? static_cast<double>(now - origin_) / 1e7 : 0.0;
}

platform::LocalTime WorldClock::Local() const {
  return platform::LocalTimeAfter(start_, Elapsed());
}

std::uint64_t WorldSystemInfo::TickCount64() {
  // For example, an uptime of 3600 s plus 2.5 s elapsed gives 3602500 ms.
  return static_cast<std::uint64_t>(std::llround((uptime_s_ + clock_.Elapsed()) * 1000.0));
}

void WorldSystemInfo::ExitWindowsEx(platform::ExitKind how) {
  tell_(how == platform::ExitKind::kReboot ? "[reboot]" : "[shutdown]");
  process_.End();
}

}  // namespace jelt::windows_app
