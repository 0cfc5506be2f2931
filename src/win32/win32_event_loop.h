// The program's event loop on Windows: the thread's own message loop. The program's tasks
// reach it as messages to a message-only window of the loop's own (a posted task as a
// wake-up message, posted from any thread; a task for a moment as the window's timer, set for
// the earliest one), so that every loop on the thread runs them: the program's waits, and
// the system's modal loops of message boxes, dialogs and menus alike.
//
// A wait blocks in MsgWaitForMultipleObjectsEx until a message comes or the next task or the
// deadline is due; it never spins. The window procedure is an entry point that the system
// calls, so it runs the program's tasks through CatchEnd: the program's end stops there, the
// quit is posted, and every loop returns; the program's own waits raise the end again once
// they are back in the program's frames.
#pragma once

#include <windows.h>

#include <deque>
#include <map>
#include <mutex>
#include <unordered_map>

#include "platform/event_loop.h"

namespace jelt::win32 {

class Win32EventLoop final : public platform::EventLoop {
 public:
  // Made on the thread whose messages it runs.
  Win32EventLoop();
  ~Win32EventLoop() override;
  Win32EventLoop(const Win32EventLoop&) = delete;
  Win32EventLoop& operator=(const Win32EventLoop&) = delete;

  double Now() const override;
  void Post(Task task) override;
  TaskId ScheduleAt(double when, Task task) override;
  void Cancel(TaskId id) override;
  void DoEvents() override;
  void WaitUntil(double deadline) override;
  void SleepUntil(double deadline) override;
  void RunUntil(const std::function<bool()>& done) override;

  // Drops every task that has not run yet, as when the copy of the program that queued them
  // is gone.
  void DropTasks();

 private:
  struct Key {
    double when;
    TaskId id;
    bool operator<(const Key& other) const {
      return when < other.when || (when == other.when && id < other.id);
    }
  };

  static LRESULT CALLBACK WindowProcedure(HWND window, UINT message, WPARAM wparam, LPARAM lparam);
  // Runs the tasks posted before the call, and those scheduled for a moment that has come.
  void RunPosted();
  void RunDue();
  // Sets the window's timer for the earliest scheduled task.
  void ArmTimer();
  double NextMoment() const;
  // Dispatches the messages that wait, up to the first one that came after the pass began,
  // and runs the tasks posted before; returns false when the quit came or the program ended.
  bool DispatchWaiting();
  // Blocks until a message comes or the moment does.
  void Block(double until) const;
  void QuitLoops() override;

  HWND window_ = nullptr;
  // Posts come from any thread.
  std::mutex posted_mutex_;
  std::deque<Task> posted_;
  bool wake_pending_ = false;
  // Scheduled tasks belong to the loop's thread.
  std::map<Key, Task> scheduled_;
  std::unordered_map<TaskId, Key> index_;
  TaskId next_id_ = 1;
  double timer_set_for_ = kForever;
};

}  // namespace jelt::win32
