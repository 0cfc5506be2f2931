// The computer's facts as jelt gives them to the program: the time since the real machine
// started and its memory, while restarting and shutting down reach only the simulated
// computer the program runs on. A menu item must never take down the machine that runs jelt.
#pragma once

#include <cstdint>

#include "platform/system_info.h"

namespace jelt::ui {

class HostSystemInfo final : public platform::SystemInfo {
 public:
  HostSystemInfo(platform::SystemInfo& facts, platform::SystemInfo& simulated)
      : facts_(facts), simulated_(simulated) {}

  std::uint64_t TickCount64() override { return facts_.TickCount64(); }
  platform::MemoryStatus GlobalMemoryStatus() override { return facts_.GlobalMemoryStatus(); }
  void ExitWindowsEx(platform::ExitKind how) override { simulated_.ExitWindowsEx(how); }

 private:
  platform::SystemInfo& facts_;
  platform::SystemInfo& simulated_;
};

}  // namespace jelt::ui
