#include "win32/win32_event_loop.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include <mmsystem.h>

#include "win32/performance_counter.h"

namespace jelt::win32 {

namespace {

constexpr wchar_t kClassName[] = L"JeltEventLoop";
constexpr UINT kWake = WM_APP + 0x1E1;
constexpr UINT_PTR kTimerId = 1;

// Milliseconds from now to a moment, rounded up so that a wait never ends before it, and
// held inside what a Win32 wait takes.
DWORD MillisecondsUntil(double moment, double now) {
  if (moment == platform::EventLoop::kForever) return INFINITE;
  const double ms = std::ceil((moment - now) * 1000.0);
  if (ms <= 0) return 0;
  return static_cast<DWORD>(std::min(ms, static_cast<double>(INFINITE - 1)));
}

}  // namespace

Win32EventLoop::Win32EventLoop() {
  WNDCLASSEXW window_class{};
  window_class.cbSize = sizeof window_class;
  window_class.lpfnWndProc = &Win32EventLoop::WindowProcedure;
  window_class.hInstance = GetModuleHandleW(nullptr);
  window_class.lpszClassName = kClassName;
  RegisterClassExW(&window_class);  // fails harmlessly when a loop before registered it
  window_ = CreateWindowExW(0, kClassName, L"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr,
                            window_class.hInstance, nullptr);
  SetWindowLongPtrW(window_, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
  // The program polls every 25 ms; the default timer tick of 15.6 ms would make that 31.
  timeBeginPeriod(1);
}

Win32EventLoop::~Win32EventLoop() {
  timeEndPeriod(1);
  SetWindowLongPtrW(window_, GWLP_USERDATA, 0);
  DestroyWindow(window_);
}

double Win32EventLoop::Now() const {
  return PerformanceSeconds();
}

void Win32EventLoop::Post(Task task) {
  std::lock_guard lock(posted_mutex_);
  posted_.push_back(std::move(task));
  if (wake_pending_) return;
  wake_pending_ = PostMessageW(window_, kWake, 0, 0) != FALSE;
}

Win32EventLoop::TaskId Win32EventLoop::ScheduleAt(double when, Task task) {
  const Key key{when, next_id_++};
  scheduled_.emplace(key, std::move(task));
  index_.emplace(key.id, key);
  ArmTimer();
  return key.id;
}

void Win32EventLoop::Cancel(TaskId id) {
  const auto it = index_.find(id);
  if (it == index_.end()) return;
  scheduled_.erase(it->second);
  index_.erase(it);
}

void Win32EventLoop::DropTasks() {
  {
    std::lock_guard lock(posted_mutex_);
    posted_.clear();
  }
  scheduled_.clear();
  index_.clear();
  ArmTimer();
  // The quit that the ended copy posted has brought every loop back; the next copy runs
  // without it.
  MSG quit;
  PeekMessageW(&quit, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE);
}

LRESULT CALLBACK Win32EventLoop::WindowProcedure(HWND window, UINT message, WPARAM wparam,
                                                 LPARAM lparam) {
  auto* loop = reinterpret_cast<Win32EventLoop*>(GetWindowLongPtrW(window, GWLP_USERDATA));
  if (loop == nullptr || (message != kWake && message != WM_TIMER)) {
    return DefWindowProcW(window, message, wparam, lparam);
  }
  if (message == kWake) {
    loop->CatchEnd([loop] { loop->RunPosted(); });
  } else {
    loop->timer_set_for_ = kForever;  // the timer fires once; RunDue sets it again
    KillTimer(window, kTimerId);
    loop->CatchEnd([loop] { loop->RunDue(); });
    loop->ArmTimer();
  }
  return 0;
}

void Win32EventLoop::RunPosted() {
  std::deque<Task> batch;
  {
    std::lock_guard lock(posted_mutex_);
    batch.swap(posted_);
    wake_pending_ = false;
  }
  // A task that ends the program leaves the rest of the batch unrun.
  for (Task& task : batch) {
    if (Ending()) return;
    task();
  }
}

void Win32EventLoop::RunDue() {
  const double now = Now();
  const TaskId limit = next_id_;
  while (!Ending()) {
    // The tasks due are the first ones in order of time; among them, one scheduled during
    // this pass waits for the next.
    auto due = scheduled_.begin();
    while (due != scheduled_.end() && due->first.when <= now && due->first.id >= limit)
      ++due;
    if (due == scheduled_.end() || due->first.when > now) break;
    Task task = std::move(due->second);
    index_.erase(due->first.id);
    scheduled_.erase(due);
    task();
  }
  ArmTimer();
}

double Win32EventLoop::NextMoment() const {
  return scheduled_.empty() ? kForever : scheduled_.begin()->first.when;
}

void Win32EventLoop::ArmTimer() {
  const double next = NextMoment();
  if (next == timer_set_for_) return;
  timer_set_for_ = next;
  if (next == kForever) {
    KillTimer(window_, kTimerId);
    return;
  }
  // SetTimer takes at least USER_TIMER_MINIMUM; a task due sooner runs in the wait that
  // blocks for it, or at the timer inside a loop of the system's.
  SetTimer(window_, kTimerId, std::max<DWORD>(MillisecondsUntil(next, Now()), USER_TIMER_MINIMUM),
           nullptr);
}

bool Win32EventLoop::DispatchWaiting() {
  const DWORD began = GetTickCount();
  MSG message;
  // Every message but the loop's own wake-up, which the pass answers itself below, so that a
  // task posted during the pass waits for the next one.
  const auto take = [&message] {
    return PeekMessageW(&message, nullptr, 0, kWake - 1, PM_REMOVE) ||
           PeekMessageW(&message, nullptr, kWake + 1, 0xFFFFFFFF, PM_REMOVE);
  };
  while (take()) {
    if (message.message == WM_QUIT) {
      // Left for the loops further out, which return in turn.
      PostQuitMessage(static_cast<int>(message.wParam));
      return false;
    }
    TranslateMessage(&message);
    DispatchMessageW(&message);
    if (Ending()) return false;
    // A message that came after the pass began waits for the next pass too, so that a window
    // that keeps posting to itself cannot hold the pass for ever.
    if (static_cast<LONG>(message.time - began) > 0) break;
  }
  RunPosted();
  return !Ending();
}

void Win32EventLoop::Block(double until) const {
  MsgWaitForMultipleObjectsEx(0, nullptr, MillisecondsUntil(until, Now()), QS_ALLINPUT,
                              MWMO_INPUTAVAILABLE);
}

void Win32EventLoop::DoEvents() {
  RaiseIfEnding();
  if (DispatchWaiting()) RunDue();
  RaiseIfEnding();
}

void Win32EventLoop::WaitUntil(double deadline) {
  RaiseIfEnding();
  while (Now() < deadline) {
    const bool running = DispatchWaiting();
    RaiseIfEnding();
    // A quit that was not the program's end (the session ends) leaves the wait as it is.
    if (!running) return;
    RunDue();
    RaiseIfEnding();
    if (Now() >= deadline) return;
    Block(std::min(deadline, NextMoment()));
  }
}

// Other processes go on meanwhile; the program's own tasks and windows wait.
void Win32EventLoop::SleepUntil(double deadline) {
  RaiseIfEnding();
  for (double now = Now(); now < deadline; now = Now())
    Sleep(MillisecondsUntil(deadline, now));
}

void Win32EventLoop::RunUntil(const std::function<bool()>& done) {
  RaiseIfEnding();
  while (!done || !done()) {
    const bool running = DispatchWaiting();
    RaiseIfEnding();
    if (!running) return;
    RunDue();
    RaiseIfEnding();
    if (done && done()) return;
    Block(NextMoment());
  }
}

void Win32EventLoop::QuitLoops() {
  PostQuitMessage(0);
}

}  // namespace jelt::win32
