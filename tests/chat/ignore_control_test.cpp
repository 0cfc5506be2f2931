/*
 * Tests IgnoreControl against a simulated chat client. Each test calls IgnoreSN or UnIgnoreSN,
 * waits briefly for the work to finish, and then checks three things: the callbacks that fired,
 * the client's ignore state, and any windows or process handles left behind.
 */
#include "chat/ignore_control.h"

#include <gtest/gtest.h>

#include "support/client_world_test.h"

namespace jelt::chat {
namespace {

class IgnoreControlTest : public test::ClientWorldTest {
 protected:
  IgnoreControlTest() {
    world_.client.SetPeople({"Ann Marie", "Bob"});
    // Each callback appends a line to events_, so a test can compare the whole sequence of
    // outcomes, including any errors, in one check.
    ignore_.ChatIgnoreSN = [this](const std::string& sn) { events_.push_back("ignored " + sn); };
    ignore_.ChatUnIgnoreSN = [this](const std::string& sn) {
      events_.push_back("unignored " + sn);
    };
    ignore_.ChatIgnoreError = [this](int) { events_.push_back("ignore error"); };
    ignore_.ChatUnIgnoreError = [this](int) { events_.push_back("unignore error"); };
  }

  IgnoreControl ignore_{client_};
  std::vector<std::string> events_;
};

TEST_F(IgnoreControlTest, IgnoringAPersonInTheRoomSilencesHim) {
  ignore_.IgnoreSN("annmarie");  // screen names compare without case and spaces
  // The control completes asynchronously, so nothing is checked until the world has run for a
  // moment.
  Wait(0.1);
  // The success callback receives the name exactly as the caller passed it, not the caption shown
  // in the room.
  EXPECT_EQ(events_, std::vector<std::string>{"ignored annmarie"});
  EXPECT_TRUE(world_.client.Ignoring("Ann Marie"));
  world_.client.Say("Ann Marie", "can anyone hear me");
  world_.client.Say("Bob", "i can");
  // Ann Marie's line never reaches the room transcript; only Bob's does, in the "name:\ttext"
  // form.
  EXPECT_EQ(room_, std::vector<std::string>{"Bob:\ti can"});

  ignore_.UnIgnoreSN("Ann Marie");
  Wait(0.1);
  EXPECT_EQ(events_.back(), "unignored Ann Marie");
  EXPECT_FALSE(world_.client.Ignoring("Ann Marie"));
  // The member window was closed again and the client's process handle let go.
  EXPECT_EQ(client_.FindChildByCaption(client_.FindMdiClient(),
                                       client_.FindChild(client_.FindMdiClient(), "AOL Child"),
                                       "Ann Marie"),
            0u);
  EXPECT_EQ(world_.desktop.OpenHandleCount(world_.program_process), 0u);
}

// Only the member window that the client opened for the person is taken: another program's
// window of its class, caption and check box is not touched, and one the member had open is
// left open.
TEST_F(IgnoreControlTest, OnlyTheMemberWindowTheClientOpenedIsTaken) {
  // This window comes from another program but has the same class, caption and child controls as a
  // member window for Bob.
  world_.other.OpenWindow("AOL Child", "Bob", {"_AOL_Checkbox", "_AOL_Icon", "_AOL_Static"},
                          world_.client.MdiClient());
  world_.client.SetPeople({"Bob"});  // after the member
  world_.desktop.SendMessageA(world_.client.PeopleList(), platform::lb::kSetCurSel, 1, 0);
  // Double-clicking the list entry makes the member open Bob's window himself, before any ignore
  // happens.
  world_.desktop.SendMessageA(world_.client.PeopleList(), platform::wm::kLButtonDblClk, 0, 0);
  Wait(0.5);
  const auto windows_of_bob = [&] {
    int count = 0;
    for (platform::Hwnd w =
             world_.desktop.FindWindowExA(world_.client.MdiClient(), 0, "AOL Child", "Bob");
         w != 0; w = world_.desktop.FindWindowExA(world_.client.MdiClient(), w, "AOL Child", "Bob"))
      ++count;
    return count;
  };
  // One of these windows belongs to the other program and one is the member's own.
  ASSERT_EQ(windows_of_bob(), 2);
  ignore_.IgnoreSN("Bob");
  Wait(0.1);
  EXPECT_EQ(events_, std::vector<std::string>{"ignored Bob"});
  EXPECT_TRUE(world_.client.Ignoring("Bob"));
  EXPECT_EQ(windows_of_bob(), 2);
  EXPECT_TRUE(world_.other.Touches().empty());
}

TEST_F(IgnoreControlTest, SomebodyNotInTheRoomIsAnError) {
  ignore_.IgnoreSN("Zed");
  // An empty name also counts as someone not in the room, so it fails as well.
  ignore_.UnIgnoreSN("");
  Wait(0.1);
  EXPECT_EQ(events_, (std::vector<std::string>{"ignore error", "unignore error"}));
  EXPECT_EQ(world_.desktop.OpenHandleCount(world_.program_process), 0u);
}

TEST_F(IgnoreControlTest, AClientThatCannotBeReadIsAnError) {
  // Every read of the client's memory fails, so the control cannot complete and must report an
  // error.
  world_.faults.FailMemoryReads(world_.client.ProcessId(), true);
  ignore_.IgnoreSN("Bob");
  Wait(0.1);
  EXPECT_EQ(events_, std::vector<std::string>{"ignore error"});
  EXPECT_FALSE(world_.client.Ignoring("Bob"));
}

}  // namespace
}  // namespace jelt::chat
