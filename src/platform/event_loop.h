// The one user-interface thread. Everything the program does runs as an event on this loop:
// timer ticks, chat lines, player events, a person's actions. Waits keep handling events,
// so a handler can be re-entered in the middle of another one.
//
// The program does not own the loop that runs its events: a modal box or a menu of the
// system runs a loop of its own, and the program's timers and posted tasks run inside it as
// they run inside the program's own waits. The program's end (ProgramEnded) must never
// unwind through such a loop, nor through any frame that the system owns (a window
// procedure, a timer procedure): every entry point that the system calls runs the program
// through CatchEnd, which stops the end there, notes it and asks every loop to return; and
// every place where a nested loop returns into the program's own frames raises the end again
// (RaiseIfEnding), so that the program unwinds to its host, which tears it down. A loop that
// calls the program only from frames of its own (the simulated desktop's) simply lets the end
// unwind.
//
// Other sources of events join the same wait when the program needs them: a socket watched
// for readiness would be one more member (a handler run as an entry point when the socket can
// be read or written, cancelled as a task is), with the descriptor in poll() beside the
// wake-up on Linux and its WSAEventSelect event among MsgWaitForMultipleObjectsEx's handles on
// Windows.
#pragma once

#include <cstdint>
#include <functional>
#include <limits>

#include "platform/program_ended.h"

namespace jelt::platform {

class EventLoop {
 public:
  using Task = std::function<void()>;
  using TaskId = std::uint64_t;

  static constexpr double kForever = std::numeric_limits<double>::infinity();

  virtual ~EventLoop() = default;

  // Monotonic seconds; never jumps back, does not restart at midnight.
  virtual double Now() const = 0;

  // Queues a task for the next pass. Safe to call from any thread; a wait blocked on
  // another thread wakes for it.
  virtual void Post(Task task) = 0;
  // Queues a task for a moment (monotonic seconds); a moment in the past means "now".
  virtual TaskId ScheduleAt(double when, Task task) = 0;
  // Drops a task that has not run yet; unknown or finished tasks are ignored.
  virtual void Cancel(TaskId id) = 0;

  // One pass over what is due now: each event runs to its end, possibly nesting further
  // passes. Events queued during the pass wait for the next one.
  virtual void DoEvents() = 0;
  // Handles events until Now() reaches the deadline. Never spins: between events it blocks
  // until the next one is due or the deadline comes.
  virtual void WaitUntil(double deadline) = 0;
  // Lets time pass until the deadline without handling the program's own events. The other
  // programs on the desktop go on meanwhile.
  virtual void SleepUntil(double deadline) = 0;
  // Handles events until `done` holds, asking it before the first and after each one, and
  // blocking between them: the nested loop of a box that the program shows itself. Without
  // a condition it runs until the program ends.
  virtual void RunUntil(const std::function<bool()>& done) = 0;

  // Runs a piece of the program that a frame of the system calls. When the program ends
  // inside it, the end stops here: the loop notes it, runs nothing more of the program, and
  // asks every loop that runs to return. Returns whether the program goes on. Once the
  // program has ended, nothing is run at all.
  bool CatchEnd(const Task& entry);
  // Runs a step of the program from its host's outermost frame. Returns whether the program
  // ended in it: its end unwound out of the step, or was stopped at an entry point and every
  // loop returned. The host then tears the copy down and calls ClearEnding.
  bool RunStep(const Task& step);
  // Whether the program has ended while a frame of the system was on the stack, and is
  // unwinding to its host.
  bool Ending() const { return ending_; }
  // Raises the end again where a nested loop (a wait, a box) returns into the program's own
  // frames.
  void RaiseIfEnding() const {
    if (ending_) throw ProgramEnded{};
  }
  // The host has torn the ended copy down: the loop runs the next copy's events.
  void ClearEnding() { ending_ = false; }

 protected:
  // Makes every loop that runs return soon, the system's own modal loops too, so that the
  // program's frames can unwind: a message loop posts its quit here.
  virtual void QuitLoops() = 0;

 private:
  bool ending_ = false;
};

// Lets that many seconds pass, handling events all the while.
inline void WaitSeconds(EventLoop& loop, double seconds) {
  loop.WaitUntil(loop.Now() + seconds);
}

}  // namespace jelt::platform
