/*
 * Tests how uptime and memory are reported. Each value is read from a FixedSystem, a SystemInfo
 * that returns whatever ticks and memory the test has set.
 */
#include "aolwin/system_report.h"

#include <gtest/gtest.h>

#include "platform/number.h"

namespace jelt::aolwin {
namespace {

// ExitWindowsEx does nothing here, so a test can never shut anything down.
class FixedSystem final : public platform::SystemInfo {
 public:
  std::uint64_t TickCount64() override { return ticks; }
  platform::MemoryStatus GlobalMemoryStatus() override { return memory; }
  void ExitWindowsEx(platform::ExitKind) override {}

  std::uint64_t ticks = 0;
  platform::MemoryStatus memory;
};

// Leftover seconds are dropped: 2 h 5 min 59 s reads as 5 mins, and 59 min 59.999 s reads as 0
// hours and 59 mins.
TEST(SystemReportTest, UptimeInHoursAndMinutes) {
  const struct {
    std::uint64_t ticks;
    const char* text;
  } cases[] = {
      {(2 * 3600 + 5 * 60 + 59) * 1000ull, "last boot: 2 hours & 5 mins ago"},
      {59 * 60 * 1000ull + 999, "last boot: 0 hours & 59 mins ago"},
      {3 * 3600 * 1000ull, "last boot: 3 hours & 0 mins ago"},
      // More than 2^32 milliseconds: a 32-bit tick count would have wrapped.
      {60ull * 24 * 3600 * 1000, "last boot: 1440 hours & 0 mins ago"},
  };
  FixedSystem system;
  for (const auto& c : cases) {
    system.ticks = c.ticks;
    EXPECT_EQ(LastBootText(system), c.text);
  }
}

TEST(SystemReportTest, MemoryInMegabytesAsSingles) {
  FixedSystem system;
  // 256 << 20 bytes is 256 MB; 267,911,168 bytes is 255.5 × 1,048,576 bytes, so it reads as
  // "255.5".
  system.memory = {256ull << 20, 267'911'168};
  EXPECT_EQ(platform::ShortestDecimal(TotalMemoryMb(system)), "256");
  EXPECT_EQ(platform::ShortestDecimal(FreeMemoryMb(system)), "255.5");
  // 16 << 30 bytes is 16384 MB; 6 GB plus 123,456,789 bytes is 6144 MB plus about 117.74 MB.
  system.memory = {16ull << 30, (6ull << 30) + 123'456'789};  // beyond 32-bit byte counts
  EXPECT_EQ(platform::ShortestDecimal(TotalMemoryMb(system)), "16384");
  EXPECT_EQ(platform::ShortestDecimal(FreeMemoryMb(system)), "6261.74");
}

}  // namespace
}  // namespace jelt::aolwin
