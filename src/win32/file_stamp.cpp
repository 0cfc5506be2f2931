#include "win32/file_stamp.h"

#include <windows.h>

#include <algorithm>

#include "win32/open_existing.h"

namespace jelt::win32 {

namespace {

// File times count 100-nanosecond steps from 1601; this many of them lie before 1970.
constexpr std::int64_t kSteps1601To1970 = 116'444'736'000'000'000;

std::int64_t Nanoseconds(std::int64_t steps) {
  return (steps - kSteps1601To1970) * 100;
}

std::int64_t Steps(const FILETIME& time) {
  return static_cast<std::int64_t>(static_cast<std::uint64_t>(time.dwHighDateTime) << 32 |
                                   time.dwLowDateTime);
}

}  // namespace

// The file id of FileIdInfo is 128 bits wide on ReFS and the same as the 64-bit file index
// on NTFS, whose upper half is zero; both halves are folded into the stamp's 64 bits.
std::optional<platform::FileStamp> StampOf(const std::string& path, std::int64_t now_ns) {
  const UniqueHandle file =
      OpenExisting(path, FILE_READ_ATTRIBUTES, kShareAll, FILE_FLAG_BACKUP_SEMANTICS);
  BY_HANDLE_FILE_INFORMATION info{};
  FILE_BASIC_INFO times{};
  if (!file.IsOpen() || !IsRegularFile(file.Get(), true, info) ||
      !GetFileInformationByHandleEx(file.Get(), FileBasicInfo, &times, sizeof times)) {
    return std::nullopt;
  }
  platform::FileStamp stamp{
      .device = info.dwVolumeSerialNumber,
      .inode = static_cast<std::uint64_t>(info.nFileIndexHigh) << 32 | info.nFileIndexLow,
      .size = static_cast<std::uint64_t>(info.nFileSizeHigh) << 32 | info.nFileSizeLow,
      .modified_ns = Nanoseconds(times.LastWriteTime.QuadPart),
      .changed_ns = Nanoseconds(times.ChangeTime.QuadPart),
  };
  FILE_ID_INFO id{};
  if (GetFileInformationByHandleEx(file.Get(), FileIdInfo, &id, sizeof id)) {
    std::uint64_t halves[2] = {};
    static_assert(sizeof halves == sizeof id.FileId.Identifier);
    std::copy_n(id.FileId.Identifier, sizeof halves, reinterpret_cast<BYTE*>(halves));
    stamp.device = id.VolumeSerialNumber;
    stamp.inode = halves[0] ^ halves[1];
  }
  stamp.settled =
      std::max(stamp.modified_ns, stamp.changed_ns) <= now_ns - platform::kSettleTime_ns;
  return stamp;
}

std::int64_t WallClock_ns() {
  FILETIME now{};
  GetSystemTimePreciseAsFileTime(&now);
  return Nanoseconds(Steps(now));
}

}  // namespace jelt::win32
