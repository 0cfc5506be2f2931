// The simulated desktop's event loop: the program's events and the events of the other
// programs on the desktop (the client's message pump and timers) in one order of time, on
// one thread, as Windows would interleave them. Only the source of time differs: virtual time
// jumps to the next event (jelt-sim, the tests); real time blocks until it comes (jelt).
//
// The program's events run from the loop's own frames, so the program's end simply unwinds
// through them, up to whoever runs the program. An end caught at an entry point (CatchEnd)
// is honoured as on Windows: the program's events stop running, and every wait returns and
// raises it again.
//
// Sockets join the same wait (platform/descriptor_watch.h): on real time the loop blocks in
// poll() on the watched descriptors and on a wake-up that a task queued from another thread
// rings; on virtual time it looks at them, without blocking, at each pass.
#pragma once

#include <condition_variable>
#include <map>
#include <mutex>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/descriptor_watch.h"
#include "platform/event_loop.h"
#include "sim/time_source.h"

namespace jelt::sim {

class BasicEventLoop final : public platform::EventLoop, public platform::DescriptorWatch {
 public:
  // The program's own events, and those of the other programs on the desktop.
  enum class Lane { kProgram, kWorld };

  explicit BasicEventLoop(TimeSource& time) : time_(time) {}
  ~BasicEventLoop() override;
  BasicEventLoop(const BasicEventLoop&) = delete;
  BasicEventLoop& operator=(const BasicEventLoop&) = delete;

  double Now() const override { return time_.Now(); }
  void Post(Task task) override;
  TaskId ScheduleAt(double when, Task task) override;
  void Cancel(TaskId id) override;
  void DoEvents() override;
  void WaitUntil(double deadline) override;
  void SleepUntil(double deadline) override;
  void RunUntil(const std::function<bool()>& done) override;

  WatchId Watch(Ask ask, Handler handler) override;
  void Unwatch(WatchId id) override;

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
  struct Watcher {
    Ask ask;
    Handler handler;
  };

  TaskId Schedule(double when, Task task, Lane lane);
  // Runs, in order of time, the events due now that were queued before the call.
  void Pass(bool program_too);
  // The moment of the next queued event (of the world only, or of both lanes).
  double NextMoment(bool program_too) const;
  void WaitLoop(double deadline, bool program_too);
  // Blocks until the moment, a task queued from another thread, or, on real time, a watched
  // descriptor's readiness. Called with `lock` held.
  void Block(double moment, std::unique_lock<std::mutex>& lock);
  // Asks every watch, polls what they want (waiting at most `timeout_ms`, -1 for ever, also
  // on the wake-up) and returns the ready ones with what they are ready for.
  std::vector<std::pair<WatchId, platform::Readiness>> PollWatches(int timeout_ms);
  // Runs the handlers of the descriptors ready now.
  void HandleReadyDescriptors();
  // Rings the wake-up of a poll() that blocks. Called with mutex_ held.
  void RingLocked();
  void QuitLoops() override;

  TimeSource& time_;
  mutable std::mutex mutex_;
  std::condition_variable wake_;
  Queue program_;
  Queue world_;
  std::unordered_map<TaskId, std::pair<Key, Lane>> index_;
  TaskId next_id_ = 1;
  // The watches are the loop thread's alone; only the wake-up is shared.
  std::map<WatchId, Watcher> watches_;
  WatchId next_watch_ = 1;
  int wake_fd_ = -1;
  bool polling_ = false;  // a poll() blocks, so that a queued task must ring
};

}  // namespace jelt::sim
