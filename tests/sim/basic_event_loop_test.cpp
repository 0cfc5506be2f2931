/*
 * Tests sim::BasicEventLoop on a virtual clock. A wait jumps straight from one due event to the
 * next instead of passing real time, a pass runs only what was queued when it began, waits nest
 * inside events, a sleep runs only the world's events, and cancelled, dropped or disabled events
 * never run.
 */
#include "sim/basic_event_loop.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "contracts/descriptor_watch_contract.h"
#include "platform/timer.h"
#include "sim/virtual_clock.h"

namespace jelt::platform {
namespace {

class EventLoopTest : public ::testing::Test {
 protected:
  sim::VirtualClock clock_{LocalTime{}};
  sim::BasicEventLoop loop_{clock_};
  std::vector<std::string> seen_;
};

TEST_F(EventLoopTest, WaitJumpsFromEventToEventInVirtualTime) {
  // Scheduled out of order on purpose: the wait runs them by time, and the one at 9 stays pending
  // because it lies past 5.
  loop_.ScheduleAt(2.0, [&] { seen_.push_back("b@" + std::to_string(loop_.Now())); });
  loop_.ScheduleAt(1.0, [&] { seen_.push_back("a@" + std::to_string(loop_.Now())); });
  loop_.ScheduleAt(9.0, [&] { seen_.push_back("late"); });
  loop_.WaitUntil(5.0);
  EXPECT_EQ(seen_, (std::vector<std::string>{"a@1.000000", "b@2.000000"}));
  // The clock ends at the wait's target, not at the last event it ran.
  EXPECT_EQ(loop_.Now(), 5.0);
}

TEST_F(EventLoopTest, APassLeavesEventsPostedDuringItForTheNextPass) {
  loop_.Post([&] {
    seen_.push_back("first");
    loop_.Post([&] { seen_.push_back("posted meanwhile"); });
  });
  loop_.DoEvents();
  EXPECT_EQ(seen_, std::vector<std::string>{"first"});
  loop_.DoEvents();
  EXPECT_EQ(seen_.back(), "posted meanwhile");
}

TEST_F(EventLoopTest, AWaitInsideAnEventHandlesTheEventsDueMeanwhile) {
  loop_.Post([&] {
    seen_.push_back("outer begins");
    // This nested wait runs the event due at 0.5 before the outer event goes on.
    loop_.WaitUntil(loop_.Now() + 1.0);
    seen_.push_back("outer goes on");
  });
  loop_.ScheduleAt(0.5, [&] { seen_.push_back("inner"); });
  loop_.WaitUntil(2.0);
  EXPECT_EQ(seen_, (std::vector<std::string>{"outer begins", "inner", "outer goes on"}));
}

TEST_F(EventLoopTest, SleepLetsTheWorldRunWhileTheProgramsEventsWait) {
  loop_.ScheduleAt(0.5, [&] { seen_.push_back("program"); });
  loop_.ScheduleWorld(0.5, [&] { seen_.push_back("world"); });
  // Only world events run in a sleep; the program's event due at 0.5 is held until the next pass.
  loop_.SleepUntil(1.0);
  EXPECT_EQ(seen_, std::vector<std::string>{"world"});
  loop_.DoEvents();
  EXPECT_EQ(seen_.back(), "program");
}

// On virtual time a socket is looked at in each pass without blocking, in a sleep as well: the
// wait still jumps from moment to moment.
TEST_F(EventLoopTest, VirtualTimeLooksAtSocketsAtEachPassAndStillJumps) {
  test::TestPipe pipe;
  // The first callback tells the loop what to watch, the second gets each readiness.
  loop_.Watch(
      [&] { return Interest{.descriptor = pipe.Read(), .wants = {.readable = true}}; },
      [&](Readiness) { seen_.push_back(pipe.TakeOne() + "@" + std::to_string(loop_.Now())); });
  loop_.ScheduleAt(1.0, [&] { pipe.Put("b"); });
  pipe.Put("a");
  // The "a" already in the pipe is read at time 0 during the sleep; the "b" put at 1.0 is read at
  // 1.0, and the clock still jumps to 3.
  loop_.SleepUntil(0.5);
  loop_.WaitUntil(3.0);
  EXPECT_EQ(seen_, (std::vector<std::string>{"a@0.000000", "b@1.000000"}));
  EXPECT_EQ(loop_.Now(), 3.0);
}

TEST_F(EventLoopTest, CancelledAndDroppedEventsNeverRun) {
  const auto id = loop_.ScheduleAt(1.0, [&] { seen_.push_back("cancelled"); });
  loop_.Cancel(id);
  loop_.ScheduleAt(1.0, [&] { seen_.push_back("dropped"); });
  loop_.ScheduleWorld(1.0, [&] { seen_.push_back("world"); });
  // Dropping takes only the program's scheduled events; the world's still run.
  loop_.DropProgramEvents();
  loop_.WaitUntil(2.0);
  EXPECT_EQ(seen_, std::vector<std::string>{"world"});
}

TEST_F(EventLoopTest, ATimerTicksEveryIntervalAndHoldsOneTickAtMost) {
  int ticks = 0;
  int nested = 0;
  int depth = 0;
  // The interval is 100 ms: over one second the ticks come at 0.1 to 1.0, ten in all. The first
  // waits until 0.5, so those at 0.2, 0.3 and 0.4 run nested inside it, three, and the one at 0.5
  // after it.
  Timer timer(loop_, 100, [&] {
    ++ticks;
    ++depth;
    if (depth > 1) ++nested;
    // The first tick waits four intervals: the timer ticks inside it once per interval
    // (the tick due as the wait ends comes after it), not four ticks queued up at once.
    if (ticks == 1) loop_.WaitUntil(loop_.Now() + 0.4);
    --depth;
  });
  timer.SetEnabled(true);
  loop_.WaitUntil(1.0);
  EXPECT_EQ(ticks, 10);
  EXPECT_EQ(nested, 3);
  timer.SetEnabled(false);
  loop_.WaitUntil(2.0);
  // Once disabled, the timer adds no tick in the next second.
  EXPECT_EQ(ticks, 10);
}

}  // namespace
}  // namespace jelt::platform
