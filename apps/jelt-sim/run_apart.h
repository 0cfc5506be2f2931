// Runs a piece of work in a child process of its own, so that a crash or a hang in it ends
// the child alone: the parent collects what the work wrote, and ends the child once a limit
// of real time has passed.
#pragma once

#include <functional>
#include <ostream>
#include <string>

namespace jelt::scenario {

struct ApartResult {
  enum class Kind { kExited, kCrashed, kTimedOut };
  Kind kind = Kind::kExited;
  // The work's answer, when it ended by itself; the signal that ended it, when it crashed.
  int status = 0;
  // What the work wrote, whole when it ended by itself.
  std::string output;
};

// `work` writes on the stream it is given and answers the child's exit status (0 to 255).
ApartResult RunApart(const std::function<int(std::ostream& out)>& work, double limit_s);

}  // namespace jelt::scenario
