// While one of these lives, what anything in the process writes to standard error goes
// nowhere. Libraries that print complaints of their own (libout123 as it loads its output
// modules, a sound library as it looks for a device) are called under one, so that their
// words never reach the person's screen; the program says in its own words what came of
// it. Standard error is one per process, so the silence is shared between threads: it
// begins with the first object and ends with the last. Standard error that was sent
// elsewhere in the meantime is left where it was sent.
#pragma once

namespace jelt::posix {

class QuietStderr {
 public:
  QuietStderr();
  QuietStderr(const QuietStderr&) = delete;
  QuietStderr& operator=(const QuietStderr&) = delete;
  ~QuietStderr();
};

}  // namespace jelt::posix
