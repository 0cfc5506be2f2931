/*
 * Stops ProgramEnded at the entry points the system calls, or reports it to the host after a step.
 */
#include "platform/event_loop.h"

namespace jelt::platform {

bool EventLoop::CatchEnd(const Task& entry) {
  if (ending_) return false;
  try {
    entry();
  } catch (const ProgramEnded&) {
    ending_ = true;
    QuitLoops();
  }
  return !ending_;
}

bool EventLoop::RunStep(const Task& step) {
  try {
    step();
  } catch (const ProgramEnded&) {
    return true;
  }
  // Also true when an entry point inside the step noted the end.
  return ending_;
}

}  // namespace jelt::platform
