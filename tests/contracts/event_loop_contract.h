// One contract for every event loop (the EventLoop port), run by each world's tests:
//
//   struct MyWorld {
//     platform::EventLoop& Loop();
//     // Drops what an ended copy of the program left queued, as its host does when it tears
//     // the copy down.
//     void DropProgram();
//   };
//   INSTANTIATE_TYPED_TEST_SUITE_P(My, EventLoopContract, MyWorld);
//
// A modal box is a loop nested inside a handler of the program (RunUntil), as a message box
// shown by the program waits; everything else of the program goes on meanwhile.
#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "platform/event_loop.h"

namespace jelt::test {

template <class World>
class EventLoopContract : public testing::Test {
 protected:
  World world_;
};

TYPED_TEST_SUITE_P(EventLoopContract);

TYPED_TEST_P(EventLoopContract, TimersAndPostedTasksRunInsideAModalBox) {
  platform::EventLoop& loop = this->world_.Loop();
  std::vector<std::string> seen;
  bool answered = false;
  loop.Post([&] {
    // The box, shown by a handler: it returns once a timer answers it.
    loop.ScheduleAt(loop.Now() + 0.06, [&] {
      seen.push_back("answer");
      answered = true;
    });
    loop.ScheduleAt(loop.Now() + 0.03, [&] { seen.push_back("timer"); });
    const platform::EventLoop::TaskId cancelled =
        loop.ScheduleAt(loop.Now() + 0.02, [&] { seen.push_back("cancelled"); });
    loop.Post([&] {
      seen.push_back("posted");
      loop.Cancel(cancelled);
    });
    loop.RunUntil([&] { return answered; });
    seen.push_back("box returned");
  });
  loop.RunUntil([&] { return !seen.empty() && seen.back() == "box returned"; });
  EXPECT_EQ(seen, (std::vector<std::string>{"posted", "timer", "answer", "box returned"}));

  // A box already answered returns before anything runs.
  bool ran = false;
  loop.Post([&] { ran = true; });
  loop.RunUntil([] { return true; });
  EXPECT_FALSE(ran);
  loop.RunUntil([&] { return ran; });
}

TYPED_TEST_P(EventLoopContract, APostFromAnotherThreadWakesABlockedWait) {
  platform::EventLoop& loop = this->world_.Loop();
  bool woken = false;
  std::thread poster([&loop, &woken] {
    std::this_thread::sleep_for(std::chrono::milliseconds(30));
    loop.Post([&woken] { woken = true; });
  });
  // Nothing is queued: the loop blocks until the post comes.
  loop.RunUntil([&] { return woken; });
  poster.join();
  EXPECT_TRUE(woken);
}

// The program ends inside a box that nobody answers: the end reaches the host through the
// box, whether it unwinds straight out of the task that ends the program or is stopped at an
// entry point of the system (a window procedure) and raised again where the box returns into
// the program. The box's caller never goes on, the host sees one end, nothing of the ended
// copy runs afterwards, and the next copy's events run.
TYPED_TEST_P(EventLoopContract, AnEndInsideAModalBoxEndsTheProgramOnce) {
  const struct {
    const char* what;
    bool at_entry_point;
  } kCases[] = {{"thrown from a task", false}, {"stopped at an entry point", true}};
  for (const auto& c : kCases) {
    platform::EventLoop& loop = this->world_.Loop();
    int ticks = 0;
    bool after_box = false;
    bool entry_returned = false;
    bool ran_after_end = false;
    std::function<void()> tick = [&] {
      ++ticks;
      loop.ScheduleAt(loop.Now() + 0.01, tick);
    };
    const bool ended = loop.RunStep([&] {
      loop.ScheduleAt(loop.Now() + 0.01, tick);
      loop.ScheduleAt(loop.Now() + 0.035, [&] {
        if (!c.at_entry_point) throw platform::ProgramEnded{};
        EXPECT_FALSE(loop.CatchEnd([] { throw platform::ProgramEnded{}; })) << c.what;
        entry_returned = true;
        EXPECT_TRUE(loop.Ending()) << c.what;
        // An entry point called after the end runs nothing of the program.
        EXPECT_FALSE(loop.CatchEnd([&] { ran_after_end = true; })) << c.what;
      });
      loop.RunUntil([] { return false; });
      after_box = true;
    });
    EXPECT_TRUE(ended) << c.what;
    EXPECT_FALSE(after_box) << c.what;
    EXPECT_EQ(entry_returned, c.at_entry_point) << c.what;
    EXPECT_FALSE(ran_after_end) << c.what;
    EXPECT_GE(ticks, 1) << c.what;

    this->world_.DropProgram();
    loop.ClearEnding();
    const int ticks_at_end = ticks;
    bool next_copy_ran = false;
    EXPECT_FALSE(loop.RunStep([&] {
      loop.ScheduleAt(loop.Now() + 0.05, [&] { next_copy_ran = true; });
      loop.RunUntil([&] { return next_copy_ran; });
    })) << c.what;
    EXPECT_TRUE(next_copy_ran) << c.what;
    EXPECT_EQ(ticks, ticks_at_end) << c.what;
  }
}

REGISTER_TYPED_TEST_SUITE_P(EventLoopContract, TimersAndPostedTasksRunInsideAModalBox,
                            APostFromAnotherThreadWakesABlockedWait,
                            AnEndInsideAModalBoxEndsTheProgramOnce);

}  // namespace jelt::test
