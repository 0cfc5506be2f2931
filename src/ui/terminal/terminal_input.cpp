/*
 * Runs a thread that waits in poll() on a stop pipe, the keyboard, the signal pipe and the
 * captured standard error, and passes what arrives to the handlers. The constructor makes the stop
 * pipe and starts the thread with the outside signals blocked. The destructor writes one byte to
 * that pipe and joins the thread. Keyboard bytes go through the KeyDecoder; while it holds bytes,
 * poll waits only kEscapeWait_ms, and a timeout ends in Flush.
 */
#include "ui/terminal/terminal_input.h"

#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>

namespace jelt::ui {

TerminalInput::TerminalInput(int input_fd, int signal_fd, int error_fd,
                             std::function<std::string()> take_error_text, Handlers handlers)
    : input_fd_(input_fd),
      signal_fd_(signal_fd),
      error_fd_(error_fd),
      take_error_text_(std::move(take_error_text)),
      handlers_(std::move(handlers)) {
  int fds[2];
  // If the pipe cannot be made, no thread starts; the destructor then finds the thread unjoinable,
  // and both pipe ends stay -1 so nothing is closed.
  if (::pipe2(fds, O_CLOEXEC) != 0) return;
  stop_read_fd_ = fds[0];
  stop_write_fd_ = fds[1];
  // The signals from outside go to the program's own thread, so that a stop that the program
  // sends its group reaches the thread that sent it (see StopProcessGroup). The thread
  // starts with the signal mask of the one that makes it.
  sigset_t outside;
  sigemptyset(&outside);
  for (const int signal : {SIGINT, SIGTERM, SIGHUP, SIGQUIT, SIGWINCH, SIGTSTP, SIGCONT})
    sigaddset(&outside, signal);
  sigset_t before;
  ::pthread_sigmask(SIG_BLOCK, &outside, &before);
  thread_ = std::thread([this] { Loop(); });
  ::pthread_sigmask(SIG_SETMASK, &before, nullptr);
}

TerminalInput::~TerminalInput() {
  if (thread_.joinable()) {
    const char byte = 0;
    // The byte is never read: any readiness of the stop pipe ends Loop.
    [[maybe_unused]] const ssize_t written = ::write(stop_write_fd_, &byte, 1);
    thread_.join();
  }
  if (stop_read_fd_ >= 0) ::close(stop_read_fd_);
  if (stop_write_fd_ >= 0) ::close(stop_write_fd_);
}

void TerminalInput::Loop() {
  enum { kStop, kInput, kSignal, kError, kCount };
  pollfd fds[kCount] = {{stop_read_fd_, POLLIN, 0},
                        {input_fd_, POLLIN, 0},
                        {signal_fd_, POLLIN, 0},
                        {error_fd_, POLLIN, 0}};
  for (;;) {
    // Only while the decoder holds bytes does poll time out; otherwise it waits without end.
    const int timeout_ms = decoder_.Pending() ? kEscapeWait_ms : -1;
    const int ready = ::poll(fds, kCount, timeout_ms);
    if (ready < 0) {
      if (errno == EINTR) continue;
      return;
    }
    // Stop is checked before everything else, so a stop wins over input that is ready in the same
    // wake.
    if (fds[kStop].revents != 0) return;
    // A timeout means the rest of a sequence never came; Flush turns a waiting Escape into the
    // Escape key.
    if (ready == 0) {
      std::vector<Key> keys;
      decoder_.Flush(keys);
      if (!keys.empty()) handlers_.keys(std::move(keys));
      continue;
    }
    if (fds[kSignal].revents != 0) ReadSignals();
    if (fds[kError].revents != 0) {
      std::string text = take_error_text_();
      if (!text.empty()) {
        handlers_.error_text(std::move(text));
      } else if ((fds[kError].revents & (POLLHUP | POLLERR)) != 0) {
        // Empty text together with a hangup means the error stream has ended; poll ignores a
        // negative fd, so the stream drops out of the wait.
        fds[kError].fd = -1;
      }
    }
    if (fds[kInput].revents != 0 && !ReadKeys()) {
      fds[kInput].fd = -1;
      handlers_.input_closed();
    }
  }
}

void TerminalInput::ReadSignals() {
  unsigned char bytes[64];
  const ssize_t count = ::read(signal_fd_, bytes, sizeof bytes);
  if (count > 0) handlers_.signals(std::vector<int>(bytes, bytes + count));
}

bool TerminalInput::ReadKeys() {
  char buffer[256];
  const ssize_t count = ::read(input_fd_, buffer, sizeof buffer);
  // An interrupted or would-block read does not mean the input is gone; any other error does.
  if (count < 0) return errno == EINTR || errno == EAGAIN;
  if (count == 0) return false;
  std::vector<Key> keys;
  decoder_.Feed(std::string_view(buffer, static_cast<std::size_t>(count)), keys);
  if (!keys.empty()) handlers_.keys(std::move(keys));
  return true;
}

}  // namespace jelt::ui
