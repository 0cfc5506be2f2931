/*
 * Checks the bounded waits on a virtual clock that the event loop moves, so each wait's ending
 * time is exact. The cases of a test share one loop and clock, so each case measures from the
 * loop's time at its own start.
 */
#include "platform/bounded_wait.h"

#include <gtest/gtest.h>

#include "sim/basic_event_loop.h"
#include "sim/virtual_clock.h"

namespace jelt::platform {
namespace {

class BoundedWaitTest : public ::testing::Test {
 protected:
  sim::VirtualClock clock_{LocalTime{}};
  sim::BasicEventLoop loop_{clock_};
};

TEST_F(BoundedWaitTest, LooksAtEachIntervalUntilTheAnswerOrTheLimit) {
  const struct {
    double ready_at;  // when the condition starts to hold
    bool held;
    double ended_at;
  } cases[] = {
      {0.0, true, 0.0},     // at once, without waiting
      {0.025, true, 0.03},  // at the first look after it
      {1.0, true, 1.0},     // just in time: the last look falls on the limit
      {1.5, false, 1.0},    // too late
  };
  for (const auto& c : cases) {
    const double start = loop_.Now();
    const bool held = WaitFor(loop_, WaitBound{1.0, 0.01},
                              [&] { return loop_.Now() - start >= c.ready_at - 1e-9; });
    EXPECT_EQ(held, c.held) << c.ready_at;
    EXPECT_NEAR(loop_.Now() - start, c.ended_at, 1e-9) << c.ready_at;
  }
}

TEST_F(BoundedWaitTest, TheProgramsOwnEventsRunMeanwhileOnlyWhenTheWaitSaysSo) {
  for (const Meanwhile meanwhile : {Meanwhile::kAllEvents, Meanwhile::kOtherProgramsOnly}) {
    bool program_ran = false;
    bool world_ran = false;
    loop_.Post([&] { program_ran = true; });
    loop_.PostWorld([&] { world_ran = true; });
    WaitFor(loop_, WaitBound{0.1, 0.01, meanwhile}, [] { return false; });
    EXPECT_EQ(program_ran, meanwhile == Meanwhile::kAllEvents);
    EXPECT_TRUE(world_ran);
    // Under kOtherProgramsOnly the program's event is still queued; running it here starts the
    // next round with nothing pending.
    loop_.DoEvents();
  }
}

TEST_F(BoundedWaitTest, ASearchGivesWhatItFoundOrNothing) {
  int looks = 0;
  // A zero counts as nothing found, so the third look gives 42.
  EXPECT_EQ(WaitForValue<int>(loop_, WaitBound{1.0, 0.1}, [&] { return ++looks == 3 ? 42 : 0; }),
            42);
  // Nothing found within the 0.3 limit gives 0.
  EXPECT_EQ(WaitForValue<int>(loop_, WaitBound{0.3, 0.1}, [] { return 0; }), 0);
}

}  // namespace
}  // namespace jelt::platform
