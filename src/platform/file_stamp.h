// What tells one version of a file from another without reading it: which file it is
// (its device and its number there), its size, and when its contents and its own record
// last changed. Taking a stamp costs one look at the file's record, against the open, read
// and close of reading it, so what was read from a file once can be reused for as long as
// the file's stamp stays the same.
//
// A changed file gets another stamp only when the file system's clock has moved on between
// the two versions. Its times have a grain: a clock tick of a few milliseconds on Linux's
// own file systems, a second or two on FAT and on some network file systems, and two
// changes within one grain can leave the same times, and with the same size the same stamp.
// So a stamp is trusted only when it is settled: its times lay at least kSettleTime_ns
// behind the clock, read before the stamp was taken, so that any change made after it gets
// later times. What a settled stamp still cannot see: a system clock set back to before the
// stamp's times, a file server whose clock lags this machine's by more than the settling
// time, and writes through a shared memory mapping (the kernel puts a new time on the file
// at the first write to a clean page, not at every write).
#pragma once

#include <cstdint>

namespace jelt::platform {

// Longer than the coarsest grain of file times in common use (two seconds, on FAT), with a
// second to spare for the kernel's clock lagging the one read here.
inline constexpr std::int64_t kSettleTime_ns = 3'000'000'000;

struct FileStamp {
  std::uint64_t device = 0;
  std::uint64_t inode = 0;
  std::uint64_t size = 0;
  // Nanoseconds since the epoch.
  std::int64_t modified_ns = 0;
  std::int64_t changed_ns = 0;
  // Whether both times lay at least kSettleTime_ns behind the clock when the stamp was
  // taken. Two stamps are the same version only when both are settled and equal.
  bool settled = false;

  bool operator==(const FileStamp&) const = default;
};

}  // namespace jelt::platform
