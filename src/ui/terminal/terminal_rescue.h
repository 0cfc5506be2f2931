// The terminal given back when the program dies of a fault (SIGSEGV, SIGBUS, SIGFPE, SIGILL,
// SIGABRT), which no destructor outlives: the handler writes restoring sequences made
// beforehand (mouse reports off, the whole screen as the scroll region, plain style, the
// cursor shown, the normal screen), puts back the terminal's modes as they were found and
// standard error where it went, with what was captured of it and not yet shown (the last
// words of an abort, say), and lets the signal go on to whatever handled it before,
// or to its default action, so that the program still ends as the fault would end it.
// Everything the handler does is safe in a signal handler: write(), read(), tcsetattr(),
// dup2(), sigaction() and raise(), on memory that was filled in before.
#pragma once

#include <termios.h>

#include <csignal>
#include <optional>
#include <string_view>

namespace jelt::ui {

class TerminalRescue {
 public:
  // Where standard error went before it was captured, and the captured pipe's reading end,
  // which must not block; -1 for both when it is not captured.
  struct CapturedStderr {
    int saved_fd = -1;
    int read_fd = -1;
  };

  // One at a time: the handler knows a single terminal. `saved` is how the terminal was
  // found (nullopt when it is not one).
  TerminalRescue(int terminal_fd, const std::optional<termios>& saved, std::string_view restoring,
                 CapturedStderr captured);
  TerminalRescue(const TerminalRescue&) = delete;
  TerminalRescue& operator=(const TerminalRescue&) = delete;
  // Puts the handlers that were there before back.
  ~TerminalRescue();

  // The signals of a fault that it restores the terminal on.
  static constexpr int kFaults[] = {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT};
};

}  // namespace jelt::ui
