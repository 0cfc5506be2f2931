// Reading a small file as one piece, and replacing it as one piece, through the Files port.
//
// A replacement never leaves a damaged file behind: the new contents take the old file's
// place only once they are all on the disk (Files::StartReplacing), so a reader only ever
// sees the old contents or the new ones.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/files.h"

namespace jelt::platform {

// The whole file, or nothing when it does not exist, cannot be read or is not a regular file
// (a named pipe is refused at once rather than waited on). A symbolic link is followed.
std::optional<std::string> ReadWholeFile(Files& files, const std::string& path);

// Gives the file at `path` the new contents, as Files::StartReplacing describes: created
// when missing, never written through a link, and anything but a regular file or a link left
// alone. Returns false, with the old file untouched and no new file left behind, when any
// step fails.
bool ReplaceWholeFile(Files& files, const std::string& path, std::string_view contents);

}  // namespace jelt::platform
