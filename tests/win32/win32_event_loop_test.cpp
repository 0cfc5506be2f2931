/*
 * Exercises Win32EventLoop on the test thread itself. The tests cover the order and timing of
 * scheduled, posted and cancelled tasks, and tasks that run while MessageBoxW's own modal loop
 * spins. They also cover a post from another thread waking a blocked wait, and a ProgramEnded
 * thrown by a task inside a box: it unwinds to the caller and keeps the loop ending until the host
 * drops its tasks and clears the state. Finally they check that DoEvents runs one bounded pass.
 */
#include "win32/win32_event_loop.h"

#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

namespace jelt::win32 {
namespace {

// Called for each top-level window of the thread. The first of the dialog class "#32770", which
// message boxes use, gets an OK command, and returning FALSE stops the enumeration, so one call
// answers at most one box.
BOOL CALLBACK PressOkIn(HWND window, LPARAM) {
  char class_name[16] = {};
  GetClassNameA(window, class_name, sizeof class_name);
  if (std::string(class_name) != "#32770") return TRUE;
  PostMessageW(window, WM_COMMAND, IDOK, 0);
  return FALSE;
}

// Closes the thread's message box, as a person pressing OK would.
void PressOk() {
  EnumThreadWindows(GetCurrentThreadId(), &PressOkIn, 0);
}

// The posted task is due at once, so it runs ahead of every scheduled one; the rest run by moment,
// 0.03 before 0.06.
TEST(Win32EventLoop, RunsTasksInTheOrderOfTheirMomentsAndNotBefore) {
  Win32EventLoop loop;
  std::vector<std::string> ran;
  const double start = loop.Now();
  loop.ScheduleAt(start + 0.06, [&] { ran.push_back("late"); });
  const auto dropped = loop.ScheduleAt(start + 0.02, [&] { ran.push_back("cancelled"); });
  loop.ScheduleAt(start + 0.03, [&] {
    ran.push_back("early");
    EXPECT_GE(loop.Now(), start + 0.03);
  });
  loop.Post([&] { ran.push_back("posted"); });
  // Cancelled before any wait, the task due at 0.02 never runs, though its moment is the earliest.
  loop.Cancel(dropped);
  loop.WaitUntil(start + 0.1);
  EXPECT_EQ(ran, (std::vector<std::string>{"posted", "early", "late"}));
  EXPECT_GE(loop.Now(), start + 0.1);
}

// MessageBoxW returns only once the posted task has pressed OK, so both entries are there by then,
// and both ran inside the box's loop.
TEST(Win32EventLoop, TasksRunInsideTheSystemsModalLoop) {
  Win32EventLoop loop;
  std::vector<std::string> ran;
  loop.ScheduleAt(loop.Now() + 0.02, [&] {
    ran.push_back("timer");
    loop.Post([&] {
      ran.push_back("posted");
      PressOk();
    });
  });
  MessageBoxW(nullptr, L"a modal box", L"jelt", MB_OK);
  EXPECT_EQ(ran, (std::vector<std::string>{"timer", "posted"}));
}

TEST(Win32EventLoop, APostFromAnotherThreadWakesABlockedWait) {
  Win32EventLoop loop;
  bool woken = false;
  std::thread poster([&] {
    Sleep(50);
    loop.Post([&] { woken = true; });
  });
  // Only the other thread's post, about 50 ms later, can make the predicate true, so the test ends
  // only if that post wakes the wait.
  loop.RunUntil([&] { return woken; });
  poster.join();
  EXPECT_TRUE(woken);
}

TEST(Win32EventLoop, TheEndInsideAModalBoxUnwindsToTheHostAndNothingOfItRunsAfter) {
  Win32EventLoop loop;
  bool after_box = false;
  bool later_task = false;
  loop.ScheduleAt(loop.Now() + 0.02, [] { throw platform::ProgramEnded{}; });
  loop.ScheduleAt(loop.Now() + 0.5, [&] { later_task = true; });
  const auto program = [&] {
    MessageBoxW(nullptr, L"ends inside", L"jelt", MB_OK);  // returns on the quit
    // RaiseIfEnding throws here, so after_box stays false.
    loop.RaiseIfEnding();
    after_box = true;
  };
  EXPECT_THROW(program(), platform::ProgramEnded);
  EXPECT_FALSE(after_box);
  EXPECT_TRUE(loop.Ending());
  // While the loop is ending, the wait throws, and the task due at 0.5 does not run even though
  // the wait reaches past its moment.
  EXPECT_THROW(loop.WaitUntil(loop.Now() + 0.6), platform::ProgramEnded);
  EXPECT_FALSE(later_task);

  // The host tears the copy down and starts the next, which runs as the first did.
  loop.DropTasks();
  loop.ClearEnding();
  bool next_copy = false;
  loop.Post([&] { next_copy = true; });
  loop.RunUntil([&] { return next_copy; });
  // This wait passes the dropped task's moment; later_task staying false shows that DropTasks
  // removed it.
  loop.WaitUntil(loop.Now() + 0.6);
  EXPECT_FALSE(later_task);
}

TEST(Win32EventLoop, DoEventsTakesWhatWaitsAndNotWhatThePassQueues) {
  Win32EventLoop loop;
  int runs = 0;
  // Each run posts itself again; each DoEvents takes only what waited when it began, so runs goes
  // 1, then 2, rather than looping forever.
  std::function<void()> again = [&] {
    ++runs;
    loop.Post(again);
  };
  loop.Post(again);
  loop.DoEvents();
  EXPECT_EQ(runs, 1);
  loop.DoEvents();
  EXPECT_EQ(runs, 2);
}

}  // namespace
}  // namespace jelt::win32
