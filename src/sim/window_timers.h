// The window timers of the simulated desktop (SetTimer and KillTimer with a window). A timer
// fires every interval, counted from when it was set, and each firing leaves a WM_TIMER in
// the queue of the window's program, where firings that come before the program takes the
// message coalesce into one. Setting a timer again with the same window and id replaces it
// and starts its interval afresh.
#pragma once

#include <map>
#include <utility>

#include "sim/basic_event_loop.h"
#include "sim/message_queues.h"

namespace jelt::sim {

class WindowTimers {
 public:
  // Win32 raises a shorter interval to this many milliseconds.
  static constexpr int kMinimumInterval_ms = 10;

  WindowTimers(BasicEventLoop& loop, MessageQueues& queues) : loop_(loop), queues_(queues) {}
  ~WindowTimers();
  WindowTimers(const WindowTimers&) = delete;
  WindowTimers& operator=(const WindowTimers&) = delete;

  // `timer_proc` is what WM_TIMER carries in lparam: a procedure of the timer's own, or 0.
  void Set(Dword process_id, Hwnd window, Wparam id, int interval_ms, Lparam timer_proc);
  // False when the window has no such timer.
  bool Kill(Hwnd window, Wparam id);
  // Every timer of a window that is being destroyed.
  void KillAll(Hwnd window);

 private:
  struct Timer {
    Dword process_id = 0;
    double interval_s = 0;
    Lparam timer_proc = 0;
    platform::EventLoop::TaskId next = 0;
  };
  using Key = std::pair<Hwnd, Wparam>;

  void Fire(const Key& key);

  BasicEventLoop& loop_;
  MessageQueues& queues_;
  std::map<Key, Timer> timers_;
};

}  // namespace jelt::sim
