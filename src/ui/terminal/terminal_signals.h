// Signals turned into bytes on a pipe, so that the thread that reads the keyboard also
// hears of a request to stop (SIGINT, SIGTERM, SIGHUP, SIGQUIT) and of a change of the
// terminal's size (SIGWINCH), and the program can act on them at a safe point: restore
// the terminal and leave. The handler does nothing but write the signal's number.
//
// And the stop of a job: a terminal program stops its whole process group, as the
// terminal's own Ctrl-Z does, so that a parent in the same job (make, a shell script) stops
// with it and the shell gets the terminal back.
#pragma once

#include <csignal>
#include <initializer_list>
#include <utility>
#include <vector>

namespace jelt::ui {

class SignalPipe {
 public:
  // One at a time: the handler knows a single pipe.
  explicit SignalPipe(std::initializer_list<int> signals);
  SignalPipe(const SignalPipe&) = delete;
  SignalPipe& operator=(const SignalPipe&) = delete;
  // Puts the handlers that were there before back.
  ~SignalPipe();

  // Readable when a signal came; each byte read from it is the number of one.
  int ReadFd() const { return read_fd_; }

 private:
  int read_fd_ = -1;
  int write_fd_ = -1;
  std::vector<std::pair<int, struct sigaction>> previous_;
};

// Stops this process's group with SIGTSTP, this process with it, and returns once the
// group is continued (the shell's fg). The signal's own handling, a SignalPipe's say, is
// set aside meanwhile. A group that no shell controls (an orphaned one) is not stopped by
// the system, and this returns at once.
void StopProcessGroup();

}  // namespace jelt::ui
