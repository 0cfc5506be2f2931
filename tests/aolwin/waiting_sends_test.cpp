#include "aolwin/waiting_sends.h"

#include <gtest/gtest.h>

#include "support/client_world_test.h"

namespace jelt::aolwin {
namespace {

constexpr const char* kCaption = "America Online";

class WaitingSendsTest : public test::ClientWorldTest {
 protected:
  Hwnd ClientBox() {
    return world_.desktop.CreateWindow(world_.client.ProcessId(), "#32770", kCaption, 0);
  }
  FreshWindows FreshBoxes() {
    return FreshWindows(world_.desktop, world_.client.ProcessId(), "#32770", kCaption);
  }
};

// The client answers messages in the order they were sent: a box goes to the earliest message
// still waiting that it can answer, and never to one sent after the box came up.
TEST_F(WaitingSendsTest, EachBoxAnswersTheEarliestMessageSentBeforeItCameUp) {
  WaitingSends sends;
  const auto open = [](Hwnd) { return true; };
  const WaitingSends::Waiting first(sends, 1, FreshBoxes());
  const Hwnd early = ClientBox();
  const WaitingSends::Waiting second(sends, 2, FreshBoxes());
  const WaitingSends::Waiting third(sends, 3, FreshBoxes());
  sends.Look(open);
  EXPECT_EQ(first.Answer(), early);
  EXPECT_EQ(second.Answer(), 0u);
  const Hwnd middle = ClientBox();
  const Hwnd late = ClientBox();
  sends.Look(open);
  EXPECT_EQ(second.Answer(), middle);
  EXPECT_EQ(third.Answer(), late);
}

// A message whose send window has closed went; the box goes to the next message instead.
TEST_F(WaitingSendsTest, AMessageThatWentTakesNoBox) {
  WaitingSends sends;
  const WaitingSends::Waiting went(sends, 1, FreshBoxes());
  const WaitingSends::Waiting waiting(sends, 2, FreshBoxes());
  const Hwnd box = ClientBox();
  sends.Look([](Hwnd window) { return window != 1; });
  EXPECT_EQ(went.Answer(), 0u);
  EXPECT_EQ(waiting.Answer(), box);
}

}  // namespace
}  // namespace jelt::aolwin
