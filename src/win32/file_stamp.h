// Stamps of files on Windows, from one look at an open handle (platform/file_stamp.h says
// what a stamp is and what it relies on).
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "platform/file_stamp.h"

namespace jelt::win32 {

// The stamp of the regular file at the path, links followed as opening it for reading
// follows them; nothing when no regular file is there. `now_ns` is the wall clock, read
// before the call.
std::optional<platform::FileStamp> StampOf(const std::string& path, std::int64_t now_ns);

// The wall clock that file times are kept by (GetSystemTimePreciseAsFileTime), in
// nanoseconds since the Unix epoch.
std::int64_t WallClock_ns();

}  // namespace jelt::win32
