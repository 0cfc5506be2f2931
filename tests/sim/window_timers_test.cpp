/*
 * Checks the simulated desktop's window timers with one window whose procedure records each
 * WM_TIMER, with its id, and each WM_USER post, along with the virtual clock's time in
 * milliseconds. Each test sets or kills timers, moves virtual time on with Wait, and compares the
 * recorded list with the one expected. Setting busy_ stops the message loop from taking anything,
 * so that firings pile up in the queue; the tests then check how they coalesce and how they are
 * ordered against posted messages.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "sim/win32_api.h"
#include "support/bare_desktop.h"

namespace jelt::sim {
namespace {

namespace wm = platform::wm;
constexpr Uint WM_USER = 0x0400;

// A program with one window that notes the moment of each message it takes, and a message
// loop that can be kept busy (taking nothing) for a while.
class WindowTimersTest : public ::testing::Test {
 protected:
  WindowTimersTest() {
    desktop_.RegisterClass(program_, "Ticking", [this](Hwnd w, Uint m, Wparam wp, Lparam lp) {
      if (m == wm::kTimer) taken_.push_back("timer " + std::to_string(wp) + " at " + Now());
      if (m == WM_USER) taken_.push_back("post at " + Now());
      return desktop_.DefWindowProc(w, m, wp, lp);
    });
    desktop_.SetMessageLoop(program_, [this] {
      // The loop takes messages until none is left or busy_ is set; while busy_ is true nothing is
      // taken and every message stays queued.
      while (!busy_) {
        const std::optional<Message> message = desktop_.TakeMessage(program_);
        if (!message) return;
        desktop_.SendMessageA(message->window, message->message, message->wparam, message->lparam);
      }
    });
    window_ = desktop_.CreateWindow(program_, "Ticking", "", 0);
  }

  // The loop's clock in milliseconds, rounded.
  std::string Now() const {
    // Adding 0.5 before truncating rounds to the nearest millisecond, so a clock of 0.09999999
    // seconds gives 99.99999 + 0.5, truncated to 100.
    return std::to_string(static_cast<int>(world_.loop.Now() * 1000 + 0.5));
  }

  test::BareDesktop world_;
  Desktop& desktop_ = world_.desktop;
  // Members are initialized in declaration order, so world_ must come before desktop_ and
  // program_, which both use it.
  const Dword program_ = desktop_.StartProcess("program");
  Hwnd window_ = 0;
  bool busy_ = false;
  std::vector<std::string> taken_;
};

TEST_F(WindowTimersTest, ATimerFiresEveryIntervalThroughItsProgramsQueue) {
  ASSERT_TRUE(desktop_.SetTimer(window_, 7, 100));
  world_.Wait(0.35);
  EXPECT_EQ(taken_,
            (std::vector<std::string>{"timer 7 at 100", "timer 7 at 200", "timer 7 at 300"}));
}

TEST_F(WindowTimersTest, FiringsThatWaitCoalesceAndComeAfterPostedMessages) {
  busy_ = true;
  desktop_.SetTimer(window_, 1, 100);
  world_.Wait(0.55);  // five firings, none taken
  desktop_.PostMessageA(window_, WM_USER, 0, 0);
  busy_ = false;
  world_.Wait(0.1);
  // The five firings that waited come as a single WM_TIMER, and it is taken after the posted
  // message even though the firings were queued first; the next firing comes at 600.
  EXPECT_EQ(taken_, (std::vector<std::string>{"post at 550", "timer 1 at 550", "timer 1 at 600"}));
}

TEST_F(WindowTimersTest, IntervalsAreRaisedToTheMinimumAndRestartWhenSetAgain) {
  desktop_.SetTimer(window_, 1, 0);
  world_.Wait(0.015);
  desktop_.KillTimer(window_, 1);
  desktop_.SetTimer(window_, 2, 100);  // due at 115...
  world_.Wait(0.05);
  desktop_.SetTimer(window_, 2, 100);  // ...and now at 165
  world_.Wait(0.11);
  // Timer 1, set with an interval of 0, fired at 10 ms within the 15 ms wait. Setting timer 2
  // again at 65 restarted its interval, so it fires at 165 and not at 115.
  EXPECT_EQ(taken_, (std::vector<std::string>{"timer 1 at 10", "timer 2 at 165"}));
}

TEST_F(WindowTimersTest, AKilledTimerLeavesNoTickBehind) {
  busy_ = true;
  desktop_.SetTimer(window_, 1, 100);
  world_.Wait(0.15);  // it fired once, and its WM_TIMER waits
  EXPECT_TRUE(desktop_.KillTimer(window_, 1));
  EXPECT_FALSE(desktop_.KillTimer(window_, 1));
  busy_ = false;
  desktop_.PostMessageA(window_, WM_USER, 0, 0);
  world_.Wait(0.3);
  // The WM_TIMER already queued before KillTimer is never delivered; only the post is taken, at
  // 150.
  EXPECT_EQ(taken_, std::vector<std::string>{"post at 150"});
}

TEST_F(WindowTimersTest, TimersGoWithTheirWindow) {
  desktop_.SetTimer(window_, 1, 100);
  desktop_.DestroyWindow(window_);
  world_.Wait(0.3);
  EXPECT_TRUE(taken_.empty());
  EXPECT_FALSE(desktop_.KillTimer(window_, 1));
  // Once the window is destroyed, its handle is refused by both KillTimer and SetTimer.
  EXPECT_FALSE(desktop_.SetTimer(window_, 1, 100));
}

}  // namespace
}  // namespace jelt::sim
