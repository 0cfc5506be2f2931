#include "aolwin/aim.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "support/client_world_test.h"

namespace jelt::aolwin {
namespace {

using platform::Hwnd;

class AimTest : public test::ClientWorldTest {
 protected:
  AimTest() {
    world_.aim.on_event = [this](const std::string& event) { events_.push_back(event); };
    world_.aim.Start("Joe Aim");
  }

  Hwnd MessageWindow() { return client_.FindTopWindow("AIM_IMessage"); }

  // The member opens a conversation with Bob himself and says something in it.
  Hwnd MembersConversation() {
    const Hwnd buddy = client_.FindTopWindow("_Oscar_BuddyListWin");
    client_.ClickWindow(
        client_.FindChild(client_.FindChild(buddy, "_Oscar_TabGroup"), "_Oscar_IconBtn"));
    const Hwnd window = MessageWindow();
    const Hwnd combo = client_.FindChild(window, "_Oscar_PersistantCombo");
    world_.desktop.SendMessageA(client_.FindChild(combo, "Edit"), platform::wm::kSetText, 0,
                                reinterpret_cast<platform::Lparam>("Bob"));
    client_.ClickWindow(client_.FindChild(window, "_Oscar_IconBtn"));
    events_.clear();
    return window;
  }

  std::vector<std::string> events_;
};

TEST_F(AimTest, TheScreenNameIsTheBuddyListsCaptionUpToItsApostrophe) {
  EXPECT_EQ(AimScreenName(client_), "Joe Aim");
  world_.aim.Stop();
  EXPECT_EQ(AimScreenName(client_), "n/a");
}

TEST_F(AimTest, AMessageGoesThroughANewWindowThatStaysOpenAsTheConversation) {
  EXPECT_TRUE(SendAimMessage(client_, "Bob", "hi, there"));
  const Hwnd conversation = MessageWindow();
  EXPECT_NE(conversation, 0u);
  EXPECT_TRUE(SendAimMessage(client_, "bob", "and again"));
  EXPECT_EQ(events_, (std::vector<std::string>{"[aim] Bob: hi, there", "[aim] Bob: and again"}));
  EXPECT_EQ(MessageWindow(), conversation);
  EXPECT_EQ(world_.desktop.FindWindowExA(0, conversation, "AIM_IMessage", nullptr), 0u);
}

TEST_F(AimTest, TheMembersOpenConversationIsUsedAndLeftOpen) {
  const Hwnd conversation = MembersConversation();
  EXPECT_TRUE(SendAimMessage(client_, "bob", "again"));
  EXPECT_EQ(events_, std::vector<std::string>{"[aim] Bob: again"});
  EXPECT_EQ(MessageWindow(), conversation);
}

TEST_F(AimTest, ARefusedMessageClosesTheNoticeAndTheWindow) {
  MembersConversation();
  world_.aim.SetRefused("BOB", true);
  EXPECT_FALSE(SendAimMessage(client_, "Bob", "hello?"));
  EXPECT_EQ(events_, std::vector<std::string>{"[aim refused] Bob"});
  EXPECT_EQ(client_.FindTopWindow("#32770", "Information"), 0u);
  EXPECT_EQ(MessageWindow(), 0u);
}

// A message said while another one is being sent does not write into its window: the
// member's conversation, whose message box the first one has filled, is left to it, and the
// second goes through a window of its own.
TEST_F(AimTest, AConversationWithTextInItsBoxIsNotWrittenOver) {
  const Hwnd conversation = MembersConversation();
  bool inner = false;
  world_.loop.ScheduleWorld(world_.loop.Now(),
                            [&] { inner = SendAimMessage(client_, "Bob", "said meanwhile"); });
  EXPECT_TRUE(SendAimMessage(client_, "Bob", "said first"));
  EXPECT_TRUE(inner);
  std::sort(events_.begin(), events_.end());
  EXPECT_EQ(events_,
            (std::vector<std::string>{"[aim] Bob: said first", "[aim] Bob: said meanwhile"}));
  EXPECT_NE(MessageWindow(), 0u);
  EXPECT_TRUE(world_.desktop.IsWindow(conversation));
}

// AIM's notice belongs to the message window that owns it: a refusal of one message is not
// taken for the answer to another sent meanwhile.
TEST_F(AimTest, ANoticeAnswersOnlyTheMessageItBelongsTo) {
  world_.aim.SetRefused("jo", true);
  bool inner = false;
  world_.loop.ScheduleWorld(world_.loop.Now() + 0.2,
                            [&] { inner = SendAimMessage(client_, "Bob", "goes"); });
  EXPECT_FALSE(SendAimMessage(client_, "Jo", "refused"));
  EXPECT_TRUE(inner);
  std::sort(events_.begin(), events_.end());
  EXPECT_EQ(events_, (std::vector<std::string>{"[aim refused] Jo", "[aim] Bob: goes"}));
  EXPECT_EQ(client_.FindTopWindow("#32770", "Information"), 0u);
}

TEST_F(AimTest, WithoutAimTheWaitEndsAtItsBound) {
  world_.aim.Stop();
  const double before = world_.loop.Now();
  EXPECT_FALSE(SendAimMessage(client_, "Bob", "hi"));
  EXPECT_NEAR(world_.loop.Now() - before, 10.0, 0.1);
}

}  // namespace
}  // namespace jelt::aolwin
