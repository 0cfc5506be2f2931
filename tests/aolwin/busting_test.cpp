#include "aolwin/busting.h"

#include <gtest/gtest.h>

#include "support/client_world_test.h"

namespace jelt::aolwin {
namespace {

class BustingTest : public test::ClientWorldTest {
 protected:
  platform::Hwnd ClientBox() { return client_.FindTopWindow("#32770", "America Online"); }

  platform::Label room_{"Mo Town"};
  platform::Label tries_{"0"};
  platform::Timer retry_{world_.loop, kRetryInterval_ms, [] {}};
  platform::Timer watch_{world_.loop, 60000, [] {}};
  BustingControls controls_{room_, tries_, retry_, watch_};
};

TEST_F(BustingTest, EachRetryOpensTheLinkAsTypedAndCountsIt) {
  RetryTick(client_, controls_);
  RetryTick(client_, controls_);
  EXPECT_EQ(tries_.Caption(), "2");
  EXPECT_EQ(world_.client.Record().back(), "link aol://2719:2-2-Mo Town");
}

TEST_F(BustingTest, TheWaitDismissesTheNoticeOrSeesTheRoomOrEndsAtItsBound) {
  world_.client.SetRoomFull("motown", 1);
  const FreshWindows notices = ClientNotices(client_);
  RetryTick(client_, controls_);
  EXPECT_TRUE(WaitForRoomOrNotice(client_, "Mo Town", notices));
  EXPECT_EQ(ClientBox(), 0u);

  RetryTick(client_, controls_);
  EXPECT_TRUE(WaitForRoomOrNotice(client_, "mo town", notices));
  EXPECT_EQ(client_.ReadWindowCaption(client_.FindChatRoom()), "Mo Town");

  const double before = world_.loop.Now();
  EXPECT_FALSE(WaitForRoomOrNotice(client_, "Elsewhere", notices));
  EXPECT_NEAR(world_.loop.Now() - before, 10.0, 0.1);
}

// Success is told on the tick after the one whose wait saw the room.
TEST_F(BustingTest, TheWatchTellsTheRoomEnteredOnlyOnceItWasThereAsTheTickBegan) {
  BustingWatch watch;
  watch_.SetEnabled(true);
  RetryTick(client_, controls_);
  EXPECT_FALSE(watch.Tick(client_, room_, watch_));
  EXPECT_TRUE(watch.Tick(client_, room_, watch_));
}

TEST_F(BustingTest, ATickThatComesWhileAnotherWaitsReturnsAtOnce) {
  BustingWatch watch;
  watch_.SetEnabled(true);
  std::optional<double> inner_took;
  world_.loop.ScheduleWorld(world_.loop.Now() + 1, [&] {
    const double before = world_.loop.Now();
    EXPECT_FALSE(watch.Tick(client_, room_, watch_));
    inner_took = world_.loop.Now() - before;
  });
  const double before = world_.loop.Now();
  EXPECT_FALSE(watch.Tick(client_, room_, watch_));  // nothing comes: the bound
  EXPECT_NEAR(world_.loop.Now() - before, 10.0, 0.1);
  ASSERT_TRUE(inner_took.has_value());
  EXPECT_EQ(*inner_took, 0.0);
}

TEST_F(BustingTest, AWaitingTickStopsWhenBustingStopsOrAnotherRoomIsNamed) {
  BustingWatch watch;
  watch_.SetEnabled(true);
  world_.loop.ScheduleWorld(world_.loop.Now() + 1, [&] { room_.SetCaption("Elsewhere"); });
  double before = world_.loop.Now();
  watch.Tick(client_, room_, watch_);
  EXPECT_NEAR(world_.loop.Now() - before, 1.0, 0.1);

  world_.loop.ScheduleWorld(world_.loop.Now() + 1, [&] { watch_.SetEnabled(false); });
  before = world_.loop.Now();
  watch.Tick(client_, room_, watch_);
  EXPECT_NEAR(world_.loop.Now() - before, 1.0, 0.1);
}

}  // namespace
}  // namespace jelt::aolwin
