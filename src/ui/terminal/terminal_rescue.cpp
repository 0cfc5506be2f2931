#include "ui/terminal/terminal_rescue.h"

#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <csignal>
#include <cstring>
#include <iterator>

namespace jelt::ui {

namespace {

constexpr std::size_t kFaultCount = std::size(TerminalRescue::kFaults);

// What the handler reaches: filled in before the handlers go in, read only by them.
struct Rescue {
  int terminal_fd = -1;
  bool has_modes = false;
  termios modes{};
  char restoring[128] = {};
  std::size_t restoring_size = 0;
  TerminalRescue::CapturedStderr captured;
  struct sigaction previous[kFaultCount] = {};
};
Rescue rescue;
std::atomic<bool> armed{false};

int FaultIndex(int signal) {
  for (std::size_t i = 0; i < kFaultCount; ++i) {
    if (TerminalRescue::kFaults[i] == signal) return static_cast<int>(i);
  }
  return -1;
}

void OnFault(int signal, siginfo_t* info, void* context) {
  const int index = FaultIndex(signal);
  // Only the first fault restores: a second one inside this handler goes straight on.
  if (armed.exchange(false)) {
    std::size_t written = 0;
    while (written < rescue.restoring_size) {
      const ssize_t count =
          ::write(rescue.terminal_fd, rescue.restoring + written, rescue.restoring_size - written);
      if (count <= 0) break;
      written += static_cast<std::size_t>(count);
    }
    if (rescue.has_modes) ::tcsetattr(rescue.terminal_fd, TCSANOW, &rescue.modes);
    if (rescue.captured.saved_fd >= 0 && ::dup2(rescue.captured.saved_fd, STDERR_FILENO) >= 0) {
      char buffer[512];
      for (;;) {
        const ssize_t count = ::read(rescue.captured.read_fd, buffer, sizeof buffer);
        if (count <= 0 || ::write(STDERR_FILENO, buffer, static_cast<std::size_t>(count)) <= 0)
          break;
      }
    }
  }
  // The handler before this one (a sanitizer's, say) reports the fault as it would have;
  // without one, the signal's default action ends the program.
  const struct sigaction& previous = rescue.previous[index < 0 ? 0 : index];
  if (index >= 0 && (previous.sa_flags & SA_SIGINFO) != 0 && previous.sa_sigaction != nullptr) {
    ::sigaction(signal, &previous, nullptr);
    previous.sa_sigaction(signal, info, context);
    return;
  }
  if (index >= 0 && previous.sa_handler != SIG_DFL && previous.sa_handler != SIG_IGN) {
    ::sigaction(signal, &previous, nullptr);
    previous.sa_handler(signal);
    return;
  }
  ::signal(signal, SIG_DFL);
  ::raise(signal);
}

}  // namespace

TerminalRescue::TerminalRescue(int terminal_fd, const std::optional<termios>& saved,
                               std::string_view restoring, CapturedStderr captured) {
  rescue.terminal_fd = terminal_fd;
  rescue.has_modes = saved.has_value();
  if (saved) rescue.modes = *saved;
  rescue.restoring_size = std::min(restoring.size(), sizeof rescue.restoring);
  std::memcpy(rescue.restoring, restoring.data(), rescue.restoring_size);
  rescue.captured = captured;
  struct sigaction action {};
  action.sa_sigaction = OnFault;
  sigemptyset(&action.sa_mask);
  // A fault in the handler itself must not come back into it.
  action.sa_flags = SA_SIGINFO | SA_RESETHAND;
  armed.store(true);
  for (std::size_t i = 0; i < kFaultCount; ++i)
    ::sigaction(kFaults[i], &action, &rescue.previous[i]);
}

TerminalRescue::~TerminalRescue() {
  armed.store(false);
  for (std::size_t i = 0; i < kFaultCount; ++i)
    ::sigaction(kFaults[i], &rescue.previous[i], nullptr);
}

}  // namespace jelt::ui
