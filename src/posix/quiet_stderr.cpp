/*
 * Counts live QuietStderr objects under one mutex. The first saves a copy of descriptor 2 and
 * points 2 at /dev/null. The last restores the copy, but only when 2 still refers to the device
 * and inode recorded at the start.
 */
#include "posix/quiet_stderr.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <mutex>

namespace jelt::posix {

namespace {

// The one standard error of the process, and how many silences are under way.
struct Silence {
  std::mutex mutex;
  int holders = 0;
  int saved_fd = -1;  // where standard error went before, while silenced
  struct stat null_device {};
};

Silence& TheSilence() {
  static Silence silence;
  return silence;
}

bool IsFile(int fd, const struct stat& file) {
  struct stat now {};
  return ::fstat(fd, &now) == 0 && now.st_dev == file.st_dev && now.st_ino == file.st_ino;
}

}  // namespace

QuietStderr::QuietStderr() {
  Silence& silence = TheSilence();
  std::lock_guard lock(silence.mutex);
  // The count rises even when silencing fails, so the destructors stay balanced.
  if (silence.holders++ > 0) return;
  // Flushing first sends buffered text to the real standard error before the switch.
  std::fflush(stderr);
  const int null_fd = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
  if (null_fd < 0) return;
  // Numbering the copy from 3 keeps it off descriptors 0 to 2; it is also closed on exec.
  silence.saved_fd = ::fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 3);
  // If fstat or dup2 fails, the copy is closed and saved_fd is set to -1, which makes the last
  // destructor do nothing.
  if (silence.saved_fd >= 0 &&
      (::fstat(null_fd, &silence.null_device) != 0 || ::dup2(null_fd, STDERR_FILENO) < 0)) {
    ::close(silence.saved_fd);
    silence.saved_fd = -1;
  }
  ::close(null_fd);
}

QuietStderr::~QuietStderr() {
  Silence& silence = TheSilence();
  std::lock_guard lock(silence.mutex);
  if (--silence.holders > 0 || silence.saved_fd < 0) return;
  std::fflush(stderr);
  if (IsFile(STDERR_FILENO, silence.null_device)) ::dup2(silence.saved_fd, STDERR_FILENO);
  ::close(silence.saved_fd);
  silence.saved_fd = -1;
}

}  // namespace jelt::posix
