// Opening a file for reading or writing only when it is a regular file.
//
// A name in a directory the member fills can stand for anything: a named pipe, whose open
// waits for the other end for ever; a device, which may act on being opened or read; a
// directory. The file is opened without blocking and then asked what it is, so that nothing
// but a regular file is ever read or written, and nothing waits on the way. Asking first by
// name would leave a moment in which the name could change hands.
#pragma once

#include <sys/stat.h>

#include <string>

namespace jelt::posix {

// A descriptor of the regular file at `path`, opened with `flags` (O_RDONLY, O_WRONLY or
// O_RDWR, with O_NOFOLLOW where a symbolic link must not be followed) and closed on exec;
// -1 when it cannot be opened or is not a regular file. When `info` is given it receives the
// opened file's status. O_NONBLOCK stays set: on a regular file it changes nothing.
int OpenRegularFile(const std::string& path, int flags, struct stat* info = nullptr);

}  // namespace jelt::posix
