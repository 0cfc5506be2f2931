/*
 * Supplies SimSystemInfo's scripted uptime in milliseconds, and counts each exit request by kind
 * before telling the host.
 */
#include "sim/sim_ports.h"

#include <cmath>

namespace jelt::sim {

std::uint64_t SimSystemInfo::TickCount64() {
  // An uptime of 60 s at loop time 1.5 gives 61500.
  return static_cast<std::uint64_t>(std::llround((uptime_s_ + loop_.Now()) * 1000.0));
}

void SimSystemInfo::ExitWindowsEx(platform::ExitKind how) {
  ++(how == platform::ExitKind::kReboot ? reboots_ : shutdowns_);
  if (on_exit_windows) on_exit_windows(how);
}

}  // namespace jelt::sim
