/*
 * Turns each caught signal into one byte, its number, written to a non-blocking pipe, and puts the
 * earlier handlers back when the pipe goes. The handler reaches only the pipe's write end,
 * published through an atomic, and the destructor sets that to -1 before closing the pipe.
 * StopProcessGroup sets SIGTSTP to its default for a while and sends it to the whole group.
 */
#include "ui/terminal/terminal_signals.h"

#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>

namespace jelt::ui {

namespace {

// The one piece of state a signal handler may reach: where to write.
std::atomic<int> signal_write_fd{-1};

// errno is saved and put back because the interrupted code may still read it. A full pipe makes
// the write fail, so that signal is lost rather than blocking the handler.
void OnSignal(int signal) {
  const int saved_errno = errno;
  const unsigned char byte = static_cast<unsigned char>(signal);
  const int fd = signal_write_fd.load();
  if (fd >= 0) {
    [[maybe_unused]] const ssize_t written = ::write(fd, &byte, 1);
  }
  errno = saved_errno;
}

}  // namespace

SignalPipe::SignalPipe(std::initializer_list<int> signals) {
  int fds[2];
  // If the pipe cannot be made, no handler goes in and both descriptors stay -1.
  if (::pipe2(fds, O_CLOEXEC | O_NONBLOCK) != 0) return;
  read_fd_ = fds[0];
  write_fd_ = fds[1];
  signal_write_fd.store(write_fd_);
  struct sigaction action {};
  action.sa_handler = OnSignal;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESTART;
  for (const int signal : signals) {
    struct sigaction previous {};
    // Only the signals whose handler was actually replaced are kept, so the destructor restores
    // just those.
    if (::sigaction(signal, &action, &previous) == 0) previous_.emplace_back(signal, previous);
  }
}

void StopProcessGroup() {
  struct sigaction stop {};
  stop.sa_handler = SIG_DFL;
  sigemptyset(&stop.sa_mask);
  struct sigaction own {};
  // kill(0) reaches every process in the group, this one too; with the default action it stops
  // here until continued.
  if (::sigaction(SIGTSTP, &stop, &own) != 0) return;
  ::kill(0, SIGTSTP);
  ::sigaction(SIGTSTP, &own, nullptr);
}

SignalPipe::~SignalPipe() {
  for (const auto& [signal, previous] : previous_)
    ::sigaction(signal, &previous, nullptr);
  // A handler that runs late then finds -1 rather than a descriptor that is closed or reused.
  signal_write_fd.store(-1);
  if (read_fd_ >= 0) ::close(read_fd_);
  if (write_fd_ >= 0) ::close(write_fd_);
}

}  // namespace jelt::ui
