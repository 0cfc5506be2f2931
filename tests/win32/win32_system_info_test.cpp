#include "win32/win32_system_info.h"

#include <gtest/gtest.h>
#include <windows.h>

namespace jelt::win32 {
namespace {

// The tick count moves in steps of 10 to 16 ms; over a longer stretch it runs in
// milliseconds as the performance counter runs.
TEST(Win32SystemInfo, UptimeCountsOnInMilliseconds) {
  Win32SystemInfo system;
  LARGE_INTEGER frequency{};
  LARGE_INTEGER first_count{};
  QueryPerformanceFrequency(&frequency);
  QueryPerformanceCounter(&first_count);
  const std::uint64_t first_ms = system.TickCount64();
  Sleep(200);
  const std::uint64_t second_ms = system.TickCount64();
  LARGE_INTEGER second_count{};
  QueryPerformanceCounter(&second_count);
  const double counted_ms = 1000.0 *
                            static_cast<double>(second_count.QuadPart - first_count.QuadPart) /
                            static_cast<double>(frequency.QuadPart);
  EXPECT_NEAR(static_cast<double>(second_ms - first_ms), counted_ms, 40.0);
}

// A 32-bit program's GlobalMemoryStatus stops at 4 GB; the figures here hold what the
// computer has, as far as the memory installed in it.
TEST(Win32SystemInfo, MemoryIsAllOfTheComputersAndAvailableFitsInTotal) {
  const platform::MemoryStatus status = Win32SystemInfo().GlobalMemoryStatus();
  EXPECT_GT(status.total_physical_bytes, 16ull << 20);
  EXPECT_GT(status.available_physical_bytes, 0u);
  EXPECT_LE(status.available_physical_bytes, status.total_physical_bytes);
  ULONGLONG installed_kb = 0;
  if (GetPhysicallyInstalledSystemMemory(&installed_kb)) {
    EXPECT_LE(status.total_physical_bytes, installed_kb * 1024);
    EXPECT_GE(status.total_physical_bytes, installed_kb * 1024 / 2);
  }
}

}  // namespace
}  // namespace jelt::win32
