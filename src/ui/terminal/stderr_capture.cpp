/*
 * Sends standard error into a non-blocking pipe while it is the terminal, hands on what arrives a
 * whole line at a time, and puts standard error back when the capture ends. The constructor either
 * sets both read_fd_ and saved_fd_ or leaves both at -1. In the second case Take and the
 * destructor do nothing.
 */
#include "ui/terminal/stderr_capture.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <utility>

namespace jelt::ui {

namespace {

// A failing fstat on either side counts as not the same file.
bool SameFile(int a, int b) {
  struct stat first {
  }, second{};
  return ::fstat(a, &first) == 0 && ::fstat(b, &second) == 0 && first.st_dev == second.st_dev &&
         first.st_ino == second.st_ino;
}

}  // namespace

StderrCapture::StderrCapture(int terminal_fd) {
  // With standard error sent to a file or a pipe, or to a terminal other than terminal_fd, nothing
  // is captured.
  if (!::isatty(STDERR_FILENO) || !SameFile(STDERR_FILENO, terminal_fd)) return;
  int fds[2];
  if (::pipe2(fds, O_CLOEXEC) != 0) return;
  // Keeps the saved copy at 3 or above and closed across exec.
  saved_fd_ = ::fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 3);
  if (saved_fd_ < 0 || ::dup2(fds[1], STDERR_FILENO) < 0) {
    ::close(fds[0]);
    ::close(fds[1]);
    if (saved_fd_ >= 0) ::close(saved_fd_);
    saved_fd_ = -1;
    return;
  }
  ::close(fds[1]);
  read_fd_ = fds[0];
  ::fcntl(read_fd_, F_SETFL, ::fcntl(read_fd_, F_GETFL) | O_NONBLOCK);
}

StderrCapture::~StderrCapture() {
  if (saved_fd_ < 0) return;
  // Putting standard error back closes the pipe's last writer, so what is left in it can
  // be read to its end.
  ::dup2(saved_fd_, STDERR_FILENO);
  ::close(saved_fd_);
  const std::string rest = Take() + std::exchange(pending_, {});
  for (std::size_t at = 0; at < rest.size();) {
    const ssize_t written = ::write(STDERR_FILENO, rest.data() + at, rest.size() - at);
    // A write that fails or writes nothing drops the rest.
    if (written <= 0) break;
    at += static_cast<std::size_t>(written);
  }
  ::close(read_fd_);
}

std::string TakeWholeLines(std::string& pending, std::size_t longest_piece) {
  const std::size_t last_break = pending.rfind('\n');
  if (last_break == std::string::npos) {
    // With longest_piece 4096, "abc" stays pending, and 5000 bytes with no break are taken whole.
    if (pending.size() <= longest_piece) return {};
    return std::exchange(pending, {});
  }
  // "a\nb" gives "a\n" and leaves "b".
  std::string lines = pending.substr(0, last_break + 1);
  pending.erase(0, last_break + 1);
  return lines;
}

std::string StderrCapture::Take() {
  if (read_fd_ < 0) return {};
  char buffer[4096];
  for (;;) {
    const ssize_t count = ::read(read_fd_, buffer, sizeof buffer);
    // 0 once no writer is left, and -1 once an empty pipe would block.
    if (count <= 0) break;
    pending_.append(buffer, static_cast<std::size_t>(count));
  }
  return TakeWholeLines(pending_, kLongestPiece);
}

}  // namespace jelt::ui
