// Facts about the computer: time since it started, its memory, and restarting it or shutting
// it down.
#pragma once

#include <cstdint>

namespace jelt::platform {

struct MemoryStatus {
  std::uint64_t total_physical_bytes = 0;
  std::uint64_t available_physical_bytes = 0;
};

// What ExitWindowsEx is asked to do: EWX_REBOOT or EWX_SHUTDOWN.
enum class ExitKind { kReboot, kShutdown };

class SystemInfo {
 public:
  virtual ~SystemInfo() = default;

  // Milliseconds since the computer started, as a 64-bit count that does not wrap.
  virtual std::uint64_t TickCount64() = 0;
  virtual MemoryStatus GlobalMemoryStatus() = 0;
  // Restarts the computer, or shuts it down, at once and without asking; every program,
  // this one too, ends with it.
  virtual void ExitWindowsEx(ExitKind how) = 0;
};

}  // namespace jelt::platform
