/*
 * Timers live in a map keyed by window and id, and each holds the event-loop task of its next
 * firing. Fire schedules the next task before telling the queues, so a timer repeats until Kill,
 * KillAll or the destructor cancels its pending task.
 */
#include "sim/window_timers.h"

#include <algorithm>

namespace jelt::sim {

WindowTimers::~WindowTimers() {
  for (const auto& [key, timer] : timers_)
    loop_.Cancel(timer.next);
}

void WindowTimers::Set(Dword process_id, Hwnd window, Wparam id, int interval_ms,
                       Lparam timer_proc) {
  // Cancels the old task and drops its pending WM_TIMER before the replacement is scheduled.
  Kill(window, id);
  const Key key{window, id};
  Timer& timer = timers_[key];
  timer.process_id = process_id;
  // An interval of 3 ms becomes 10 ms, that is 0.01 s of loop time.
  timer.interval_s = std::max(interval_ms, kMinimumInterval_ms) / 1000.0;
  timer.timer_proc = timer_proc;
  timer.next = loop_.ScheduleWorld(loop_.Now() + timer.interval_s, [this, key] { Fire(key); });
}

bool WindowTimers::Kill(Hwnd window, Wparam id) {
  const auto it = timers_.find({window, id});
  if (it == timers_.end()) return false;
  loop_.Cancel(it->second.next);
  queues_.TimerKilled(it->second.process_id, window, id);
  timers_.erase(it);
  return true;
}

void WindowTimers::KillAll(Hwnd window) {
  // The map orders keys by window and then by id, so lower_bound with id 0 lands on the window's
  // first timer, and its timers lie together.
  for (auto it = timers_.lower_bound({window, 0});
       it != timers_.end() && it->first.first == window;) {
    loop_.Cancel(it->second.next);
    queues_.TimerKilled(it->second.process_id, window, it->first.second);
    it = timers_.erase(it);
  }
}

void WindowTimers::Fire(const Key& key) {
  // at() throws for a key that is gone.
  Timer& timer = timers_.at(key);
  timer.next = loop_.ScheduleWorld(loop_.Now() + timer.interval_s, [this, key] { Fire(key); });
  queues_.TimerFired(timer.process_id, key.first, key.second, timer.timer_proc);
}

}  // namespace jelt::sim
