// The simulated desktop's event loop: the program's events and the events of the other
// programs on the desktop (the client's message pump and timers) in one order of time, on
// one thread, as Windows would interleave them. Only the source of time differs: virtual time
// jumps to the next event (jelt-sim, the tests); real time blocks until it comes (jelt).
//
// The program's events run from the loop's own frames, so the program's end simply unwinds
// through them, up to whoever runs the program. An end caught at an entry point (CatchEnd)
// is honoured as on Windows: the program's events stop running, and every wait returns and
// raises it again.
#pragma once

#include <condition_variable>
#include <map>
#include <mutex>
#include <unordered_map>

#include "platform/event_loop.h"
#include "sim/time_source.h"

namespace jelt::sim {

class BasicEventLoop final : public platform::EventLoop {
 public:
  // The program's own events, and those of the other programs on the desktop.
  enum class Lane { kProgram, kWorld };

  explicit BasicEventLoop(TimeSource& time) : time_(time) {}

  double Now() const override { return time_.Now(); }
  void Post(Task task) override;
  TaskId ScheduleAt(double when, Task task) override;
  void Cancel(TaskId id) override;
  void DoEvents() override;
  void WaitUntil(double deadline) override;
  void SleepUntil(double deadline) override;
  void RunUntil(const std::function<bool()>& done) override;

  // Events of the other programs on the desktop; they also run while the program sleeps.
  TaskId ScheduleWorld(double when, Task task);
  void PostWorld(Task task) { ScheduleWorld(Now(), std::move(task)); }

  // Drops every queued event of the program, as when its process is gone.
  void DropProgramEvents();

  // How many events are queued, for tests.
  std::size_t PendingCount() const;

 private:
  struct Key {
    double when;
    TaskId id;
    bool operator<(const Key& other) const {
      return when < other.when || (when == other.when && id < other.id);
    }
  };
  using Queue = std::map<Key, Task>;

  TaskId Schedule(double when, Task task, Lane lane);
  // Runs, in order of time, the events due now that were queued before the call.
  void Pass(bool program_too);
  // The moment of the next queued event (of the world only, or of both lanes).
  double NextMoment(bool program_too) const;
  void WaitLoop(double deadline, bool program_too);
  void QuitLoops() override;

  TimeSource& time_;
  mutable std::mutex mutex_;
  std::condition_variable wake_;
  Queue program_;
  Queue world_;
  std::unordered_map<TaskId, std::pair<Key, Lane>> index_;
  TaskId next_id_ = 1;
};

}  // namespace jelt::sim
