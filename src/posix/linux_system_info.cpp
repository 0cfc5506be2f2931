/*
 * Reads the boot-time clock and the memory totals from the kernel. Memory comes from /proc/meminfo
 * first and from sysinfo(2) second; if both fail, the result is an empty status. A shutdown
 * request is only reported.
 */
#include "posix/linux_system_info.h"

#include <sys/sysinfo.h>
#include <time.h>

#include <charconv>
#include <cstdio>
#include <string>

#include "platform/whole_file.h"
#include "posix/posix_files.h"

namespace jelt::posix {

namespace {

// The figure after "KEY:" on its own line of /proc/meminfo, in kB.
std::optional<std::uint64_t> MemInfoKilobytes(std::string_view text, std::string_view key) {
  std::size_t at = 0;
  while (at < text.size()) {
    const std::size_t end = std::min(text.find('\n', at), text.size());
    std::string_view line = text.substr(at, end - at);
    at = end + 1;
    // The key must be followed directly by a colon, so a key that is longer but shares the prefix
    // is never matched.
    if (!line.starts_with(key) || line.substr(key.size(), 1) != ":") continue;
    line.remove_prefix(key.size() + 1);
    const std::size_t digits = line.find_first_not_of(' ');
    // A key with nothing after the colon gives nullopt, and the search does not go on to later
    // lines.
    if (digits == std::string_view::npos) return std::nullopt;
    std::uint64_t value = 0;
    const char* first = line.data() + digits;
    // from_chars stops at the space before "kB". For example, "MemTotal:   16384 kB" gives 16384.
    const auto [stop, error] = std::from_chars(first, line.data() + line.size(), value);
    if (error != std::errc() || stop == first) return std::nullopt;
    return value;
  }
  return std::nullopt;
}

std::optional<platform::MemoryStatus> FromSysinfo() {
  struct sysinfo info {};
  if (::sysinfo(&info) != 0) return std::nullopt;
  // A unit of zero is read as 1, so the totals are never multiplied down to zero.
  const std::uint64_t unit = info.mem_unit == 0 ? 1 : info.mem_unit;
  return platform::MemoryStatus{static_cast<std::uint64_t>(info.totalram) * unit,
                                static_cast<std::uint64_t>(info.freeram) * unit};
}

}  // namespace

std::optional<platform::MemoryStatus> ParseMemInfo(std::string_view text) {
  const auto total_kb = MemInfoKilobytes(text, "MemTotal");
  const auto available_kb = MemInfoKilobytes(text, "MemAvailable");
  if (!total_kb || !available_kb) return std::nullopt;
  // For example, 16384 kB becomes 16777216 bytes.
  return platform::MemoryStatus{*total_kb * 1024, *available_kb * 1024};
}

std::uint64_t LinuxSystemInfo::TickCount64() {
  timespec now{};
  // The monotonic clock is used only when the boot-time clock cannot be read. That clock stops
  // counting while the computer is suspended.
  if (::clock_gettime(CLOCK_BOOTTIME, &now) != 0) ::clock_gettime(CLOCK_MONOTONIC, &now);
  return static_cast<std::uint64_t>(now.tv_sec) * 1000 +
         static_cast<std::uint64_t>(now.tv_nsec) / 1000000;
}

platform::MemoryStatus LinuxSystemInfo::GlobalMemoryStatus() {
  PosixFiles files;
  const std::optional<std::string> text = platform::ReadWholeFile(files, "/proc/meminfo");
  // An unreadable file becomes empty text. ParseMemInfo then fails on it, and the code falls back
  // to sysinfo.
  if (const auto status = ParseMemInfo(text.value_or(""))) return *status;
  return FromSysinfo().value_or(platform::MemoryStatus{});
}

void LinuxSystemInfo::ExitWindowsEx(platform::ExitKind how) {
  std::fputs(how == platform::ExitKind::kReboot
                 ? "jelt: a restart of the computer was asked for; this build does not restart it\n"
                 : "jelt: a shutdown of the computer was asked for; this build does not shut it "
                   "down\n",
             stderr);
}

}  // namespace jelt::posix
