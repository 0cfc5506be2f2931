// The computer that a world says jelt.exe runs on, as jelt-sim's simulated computer is: its
// local time starts at the world's start and runs on with the real clock from the moment the
// world says its clock started (the system's time, shared by the world's processes), its
// uptime likewise,
// and its memory is the simulated computer's. Asked to restart or shut down, it tells the
// world and ends the program, and leaves the real computer alone.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "platform/clock.h"
#include "platform/process.h"
#include "platform/system_info.h"
#include "win32/win32_clock.h"

namespace jelt::windows_app {

// The system's time in 100-nanosecond steps, the same in every process.
std::uint64_t SystemTimeNow();

class WorldClock final : public platform::Clock {
 public:
  // The local time `start` now, until the world says when its clock started.
  explicit WorldClock(platform::LocalTime start) : start_(start), origin_(SystemTimeNow()) {}
  void SetOrigin(std::uint64_t origin) { origin_ = origin; }

  double Monotonic() const override { return clock_.Monotonic(); }
  platform::LocalTime Local() const override;
  std::string TimeText() const override { return platform::UsTimeText(Local()); }
  std::string DateText() const override { return platform::UsDateText(Local()); }

  // Seconds since the world began.
  double Elapsed() const;

 private:
  win32::Win32Clock clock_;
  platform::LocalTime start_;
  std::uint64_t origin_;
};

class WorldSystemInfo final : public platform::SystemInfo {
 public:
  WorldSystemInfo(const WorldClock& clock, double uptime_s, platform::Process& process,
                  std::function<void(const std::string& event)> tell)
      : clock_(clock), uptime_s_(uptime_s), process_(process), tell_(std::move(tell)) {}

  std::uint64_t TickCount64() override;
  platform::MemoryStatus GlobalMemoryStatus() override { return {256ull << 20, 128ull << 20}; }
  void ExitWindowsEx(platform::ExitKind how) override;

 private:
  const WorldClock& clock_;
  double uptime_s_;
  platform::Process& process_;
  std::function<void(const std::string& event)> tell_;
};

}  // namespace jelt::windows_app
