/*
 * Opens with O_NONBLOCK so that a pipe or device cannot hang the call, retries when a signal
 * interrupts it, then uses fstat on the descriptor to require a regular file.
 */
#include "posix/regular_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

namespace jelt::posix {

int OpenRegularFile(const std::string& path, int flags, struct stat* info) {
  int fd = -1;
  do {
    fd = ::open(path.c_str(), flags | O_NONBLOCK | O_CLOEXEC);
  } while (fd < 0 && errno == EINTR);
  if (fd < 0) return -1;
  struct stat status {};
  if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode)) {
    ::close(fd);
    return -1;
  }
  if (info != nullptr) *info = status;
  return fd;
}

}  // namespace jelt::posix
