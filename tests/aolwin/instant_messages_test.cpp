#include "aolwin/instant_messages.h"

#include <gtest/gtest.h>

#include "support/client_world_test.h"

namespace jelt::aolwin {
namespace {

using platform::Hwnd;

class InstantMessagesTest : public test::ClientWorldTest {
 protected:
  InstantMessagesTest() : ClientWorldTest("Joe") {
    world_.client.on_event = [this](const std::string& event) { events_.push_back(event); };
  }

  std::size_t OpenHandles() { return world_.desktop.OpenHandleCount(world_.program_process); }
  Hwnd SendWindow() {
    return world_.desktop.FindWindowExA(client_.FindMdiClient(), 0, "AOL Child",
                                        "Send Instant Message");
  }

  std::vector<std::string> events_;
};

TEST_F(InstantMessagesTest, ThePersonIsTheFirstInTheRoomWhoseNameHoldsTheFragment) {
  struct Case {
    std::vector<std::string> people;
    std::string fragment;
    std::string to;
  };
  const Case cases[] = {
      {{"Jo Ann", "Bob"}, "jo", "Jo Ann"},                 // the member Joe, listed first, never
      {{"Al", "xBOBy", "Bob"}, "Bob", "xBOBy"},            // case and place ignored, list order
      {{"Bob", "Al"}, "", "Bob"},                          // empty: the first who is not the member
      {{"Bob1", "Bo2b"}, "bo?b", "Bo2b"},                  // "?" any one character
      {{"Alx", "Al9x"}, "al#", "Al9x"},                    // "#" a digit
      {{"Bob"}, "Zed Zed", "Zed Zed"},                     // nobody: the fragment as typed
      {{"SixteenCharsName"}, "name", "SixteenCharsName"},  // no NUL in the 16 bytes
      {{"SeventeenCharName"}, "seventeen", "SeventeenCharNam"},
  };
  for (const Case& c : cases) {
    world_.client.SetPeople(c.people);
    EXPECT_EQ(PersonInRoom(client_, c.fragment), c.to) << c.fragment;
    EXPECT_EQ(OpenHandles(), 0u);
  }
}

TEST_F(InstantMessagesTest, UnreadableNamesMatchNobodyAndNoRoomGivesNobodyAtAll) {
  world_.client.SetPeople({"Bob"});
  world_.faults.FailMemoryReads(world_.client.ProcessId(), true);
  EXPECT_EQ(PersonInRoom(client_, "bob"), "bob");
  EXPECT_EQ(OpenHandles(), 0u);
  world_.client.Close();
  EXPECT_EQ(PersonInRoom(client_, "bob"), std::nullopt);
  EXPECT_EQ(OpenHandles(), 0u);
}

TEST_F(InstantMessagesTest, AMessageGoesAndItsWindowCloses) {
  EXPECT_TRUE(SendInstantMessage(client_, "Bob", " hi, there"));
  EXPECT_EQ(events_, std::vector<std::string>{"[im] Bob:  hi, there"});
  EXPECT_EQ(SendWindow(), 0u);
}

TEST_F(InstantMessagesTest, ARefusedMessageLeavesNoBoxAndNoWindow) {
  world_.client.SetOffline("bob", true);
  EXPECT_FALSE(SendInstantMessage(client_, "Bob", "hi"));
  client_.DoEvents();
  EXPECT_EQ(events_, std::vector<std::string>{"[im refused] Bob"});
  EXPECT_EQ(client_.FindTopWindow("#32770", "America Online"), 0u);
  EXPECT_EQ(SendWindow(), 0u);
}

TEST_F(InstantMessagesTest, AClientThatOpensNothingIsWaitedForTenSeconds) {
  world_.faults.IgnoreLinks(true);
  const double before = world_.loop.Now();
  EXPECT_FALSE(SendInstantMessage(client_, "Bob", "hi"));
  EXPECT_NEAR(world_.loop.Now() - before, kSendWindowUp.limit_s, 0.1);
  EXPECT_TRUE(events_.empty());
}

TEST_F(InstantMessagesTest, TheSwitchesTurnTheMembersMessagesOffAndOnAndLeaveNothingOpen) {
  ImsOff(client_);
  ImsOn(client_);
  client_.DoEvents();
  EXPECT_EQ(events_, (std::vector<std::string>{"[ims] off", "[ims] on"}));
  EXPECT_EQ(client_.FindTopWindow("#32770", "America Online"), 0u);
  EXPECT_EQ(SendWindow(), 0u);
}

}  // namespace
}  // namespace jelt::aolwin
