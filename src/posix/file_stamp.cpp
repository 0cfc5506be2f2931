/*
 * Builds a stamp that identifies a regular file (its device, inode and size) and holds its
 * modification and change times in nanoseconds. The settled flag is computed from the current time
 * that the caller passes in.
 */
#include "posix/file_stamp.h"

#include <sys/stat.h>

#include <algorithm>
#include <ctime>

namespace jelt::posix {

namespace {

std::int64_t Nanoseconds(const timespec& time) {
  // Seconds and nanoseconds are merged into one count since the epoch. For example, 2 s and 5 ns
  // gives 2000000005.
  return static_cast<std::int64_t>(time.tv_sec) * 1'000'000'000 + time.tv_nsec;
}

}  // namespace

std::optional<platform::FileStamp> StampOf(const std::string& path, std::int64_t now_ns) {
  struct stat status {};
  if (::stat(path.c_str(), &status) != 0 || !S_ISREG(status.st_mode)) return std::nullopt;
  platform::FileStamp stamp{
      .device = static_cast<std::uint64_t>(status.st_dev),
      .inode = static_cast<std::uint64_t>(status.st_ino),
      .size = static_cast<std::uint64_t>(status.st_size),
      .modified_ns = Nanoseconds(status.st_mtim),
      .changed_ns = Nanoseconds(status.st_ctim),
  };
  // Settled means the later of the two times lies at least kSettleTime_ns before now. A file that
  // was touched more recently than that is not settled.
  stamp.settled =
      std::max(stamp.modified_ns, stamp.changed_ns) <= now_ns - platform::kSettleTime_ns;
  return stamp;
}

std::int64_t WallClock_ns() {
  timespec now{};
  ::clock_gettime(CLOCK_REALTIME, &now);
  return Nanoseconds(now);
}

}  // namespace jelt::posix
