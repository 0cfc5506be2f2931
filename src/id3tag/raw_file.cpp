/*
 * Wraps a POSIX file descriptor so that one object owns it: moving hands the descriptor over and
 * leaves -1 behind, so only the last holder closes it. Files are opened through
 * platform::OpenRegularFile. Reads and writes use pread and pwrite at explicit offsets, so calls
 * share no file position. ReadEnd gets a file's tail with one preadv probe, and falls back on
 * fstat and ReadAt when the probe does not settle the length.
 */
#include "id3tag/raw_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/uio.h>
#include <unistd.h>

#include <cerrno>
#include <utility>

#include "platform/regular_file.h"

namespace jelt::id3tag {

RawFile::RawFile(RawFile&& other) noexcept : descriptor_(std::exchange(other.descriptor_, -1)) {}

RawFile& RawFile::operator=(RawFile&& other) noexcept {
  if (this != &other) {
    // Closing first keeps the descriptor held before the assignment from leaking; the self check
    // stops an object closing the descriptor it is about to take.
    Close();
    descriptor_ = std::exchange(other.descriptor_, -1);
  }
  return *this;
}

RawFile::~RawFile() {
  Close();
}

RawFile RawFile::OpenForReading(const std::string& path) {
  return RawFile(platform::OpenRegularFile(path, O_RDONLY));
}

RawFile RawFile::OpenForWriting(const std::string& path) {
  return RawFile(platform::OpenRegularFile(path, O_WRONLY | O_NOFOLLOW));
}

bool RawFile::IsOrdinaryFile(const std::string& path) {
  struct stat status {};
  return ::stat(path.c_str(), &status) == 0 && S_ISREG(status.st_mode);
}

std::optional<std::uint64_t> RawFile::OrdinaryFileLength() const {
  struct stat status {};
  if (!IsOpen() || ::fstat(descriptor_, &status) != 0 || !S_ISREG(status.st_mode)) {
    return std::nullopt;
  }
  return static_cast<std::uint64_t>(status.st_size);
}

RawFile::End RawFile::ReadEnd(std::span<char> buffer,
                              std::optional<std::uint64_t> expected_length) const {
  // The probe runs only when the expected length can hold the buffer, so the offset below cannot
  // go negative. Example: buffer 128, expected 5000: 129 bytes are asked for at 4872, and getting
  // exactly 128 shows that nothing lies at byte 5000.
  if (expected_length && *expected_length >= buffer.size()) {
    char beyond = 0;
    iovec parts[] = {{buffer.data(), buffer.size()}, {&beyond, 1}};
    const ssize_t got =
        ::preadv(descriptor_, parts, 2, static_cast<off_t>(*expected_length - buffer.size()));
    // Getting all 129 bytes (the file is longer), fewer than 128 or an error all fall through to
    // asking the file's real length.
    if (got == static_cast<ssize_t>(buffer.size())) return {EndResult::kRead, *expected_length};
  }
  const std::optional<std::uint64_t> length = OrdinaryFileLength();
  if (!length) return {EndResult::kNotOrdinaryFile, 0};
  // A file shorter than the buffer counts as a failure, not a partial fill; its length is still
  // reported.
  if (*length < buffer.size() || !ReadAt(*length - buffer.size(), buffer)) {
    return {EndResult::kFailed, *length};
  }
  return {EndResult::kRead, *length};
}

bool RawFile::ReadAt(std::uint64_t offset, std::span<char> buffer) const {
  std::size_t done = 0;
  while (done < buffer.size()) {
    const ssize_t got = ::pread(descriptor_, buffer.data() + done, buffer.size() - done,
                                static_cast<off_t>(offset + done));
    // A call interrupted by a signal is retried. Any other error fails, and so does a result of
    // zero, which means the file ended before the buffer was full.
    if (got < 0 && errno == EINTR) continue;
    if (got <= 0) return false;
    done += static_cast<std::size_t>(got);
  }
  return true;
}

bool RawFile::WriteAt(std::uint64_t offset, std::span<const char> bytes) const {
  std::size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t put = ::pwrite(descriptor_, bytes.data() + done, bytes.size() - done,
                                 static_cast<off_t>(offset + done));
    // Interrupted writes are retried; a write that puts no bytes counts as failure, so the loop
    // cannot spin forever.
    if (put < 0 && errno == EINTR) continue;
    if (put <= 0) return false;
    done += static_cast<std::size_t>(put);
  }
  return true;
}

bool RawFile::Truncate(std::uint64_t length) const {
  return IsOpen() && ::ftruncate(descriptor_, static_cast<off_t>(length)) == 0;
}

bool RawFile::Close() {
  if (!IsOpen()) return false;
  // The descriptor is gone after close() whatever it reports, so it is never retried.
  return ::close(std::exchange(descriptor_, -1)) == 0;
}

}  // namespace jelt::id3tag
