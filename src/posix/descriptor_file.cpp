/*
 * Each call works on the descriptor that the object holds. Reads and writes go through positioned
 * calls, so they never move a shared file offset, and they loop until the whole span is done. Once
 * the descriptor is closed it is set to -1, and from then on every operation reports failure.
 */
#include "posix/descriptor_file.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <utility>

namespace jelt::posix {

DescriptorFile::~DescriptorFile() {
  Close();
}

std::optional<std::uint64_t> DescriptorFile::Length() const {
  struct stat status {};
  // Anything that is not a regular file, such as a pipe, has no length that can be trusted.
  if (!IsOpen() || ::fstat(descriptor_, &status) != 0 || !S_ISREG(status.st_mode)) {
    return std::nullopt;
  }
  return static_cast<std::uint64_t>(status.st_size);
}

std::optional<std::size_t> DescriptorFile::ReadAt(std::uint64_t offset,
                                                  std::span<char> buffer) const {
  std::size_t done = 0;
  // A read that was cut short is retried, and a zero read means the end of the file. So a count
  // below buffer.size() means the file ended there.
  while (done < buffer.size()) {
    const ssize_t got = ::pread(descriptor_, buffer.data() + done, buffer.size() - done,
                                static_cast<off_t>(offset + done));
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) return std::nullopt;
    if (got == 0) break;
    done += static_cast<std::size_t>(got);
  }
  return done;
}

bool DescriptorFile::WriteAt(std::uint64_t offset, std::span<const char> bytes) {
  std::size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t put = ::pwrite(descriptor_, bytes.data() + done, bytes.size() - done,
                                 static_cast<off_t>(offset + done));
    if (put < 0 && errno == EINTR) continue;
    // A write that returns zero counts as a failure, because retrying it could loop forever.
    if (put <= 0) return false;
    done += static_cast<std::size_t>(put);
  }
  return true;
}

bool DescriptorFile::Truncate(std::uint64_t length) {
  return IsOpen() && ::ftruncate(descriptor_, static_cast<off_t>(length)) == 0;
}

// False when the file is already closed, which makes a second Close harmless.
bool DescriptorFile::Close() {
  if (!IsOpen()) return false;
  // The descriptor is gone after close() whatever it reports, so it is never retried.
  return ::close(std::exchange(descriptor_, -1)) == 0;
}

bool DescriptorFile::Sync() {
  return IsOpen() && ::fsync(descriptor_) == 0;
}

}  // namespace jelt::posix
