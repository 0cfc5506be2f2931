// Facts about the computer from Windows: the time since it started, its physical memory,
// and restarting it or shutting it down.
#pragma once

#include "platform/system_info.h"

namespace jelt::win32 {

class Win32SystemInfo final : public platform::SystemInfo {
 public:
  // GetTickCount64, which does not wrap after 49.7 days as GetTickCount does.
  std::uint64_t TickCount64() override;
  // GlobalMemoryStatusEx, whose 64-bit figures hold more than the 4 GB that a 32-bit
  // program's GlobalMemoryStatus stops at.
  platform::MemoryStatus GlobalMemoryStatus() override;
  // ExitWindowsEx, once the process holds the shutdown privilege, which Windows gives
  // every user but switched off.
  void ExitWindowsEx(platform::ExitKind how) override;
};

}  // namespace jelt::win32
