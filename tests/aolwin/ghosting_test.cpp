#include "aolwin/ghosting.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "aolwin/program_windows.h"
#include "support/client_world_test.h"

namespace jelt::aolwin {
namespace {

using platform::Hwnd;

class GhostingTest : public test::ClientWorldTest {
 protected:
  GhostingTest() {
    world_.client.on_event = [this](const std::string& event) { events_.push_back(event); };
  }

  long Strokes() {
    const std::vector<std::string> record = world_.client.Record();
    return std::count(record.begin(), record.end(), "key V to icon 9");
  }
  Hwnd ClientWindow(const char* caption) {
    return world_.desktop.FindWindowExA(client_.FindMdiClient(), 0, "AOL Child", caption);
  }
  std::vector<Hwnd> ClientDialogs() {
    return TopWindowsOf(world_.desktop, world_.client.ProcessId(), "#32770");
  }

  std::vector<std::string> events_;
};

TEST_F(GhostingTest, AClosedBuddyListIsAskedForOncePerLookUntilItOpens) {
  GhostOn(client_);
  EXPECT_GT(Strokes(), 1);
  EXPECT_NE(ClientWindow("Buddy List Window"), 0u);
  EXPECT_EQ(events_, std::vector<std::string>{"[privacy] saved\n\tBlock all members\n\tApply to my "
                                              "Buddy List\n\tApply to Instant Messages"});
  // The dialog and the setup window are closed; the buddy list stays.
  client_.DoEvents();
  EXPECT_TRUE(ClientDialogs().empty());
  EXPECT_EQ(ClientWindow("JoeBloggs's Buddy Lists"), 0u);

  const long strokes = Strokes();
  GhostOff(client_);
  EXPECT_EQ(Strokes(), strokes);
  EXPECT_EQ(events_.back(),
            "[privacy] saved\n\tAllow all members\n\tApply to my Buddy List\n\tApply to Instant "
            "Messages");
}

TEST_F(GhostingTest, AnotherProgramsDialogIsLeftUp) {
  world_.client.OpenBuddyList();
  world_.other.ShowDialog("Other");
  GhostOff(client_);
  client_.DoEvents();
  EXPECT_EQ(events_.size(), 1u);
  EXPECT_NE(client_.FindTopWindow("#32770", "Other"), 0u);
  EXPECT_TRUE(ClientDialogs().empty());
}

// Rooms and windows captioned like the buddy list's windows are someone else's choice of
// name: ghosting goes through the client's own windows all the same, and touches none of them.
TEST_F(GhostingTest, WindowsThatOnlyReadLikeTheWayThereAreLeftAlone) {
  struct Case {
    const char* what;
    std::function<void()> open;
  };
  const Hwnd mdi = world_.client.MdiClient();
  const Case cases[] = {
      {"a room", [&] { world_.client.OpenRoom("Buddy List Window", {}); }},
      {"a room named like the setup window",
       [&] { world_.client.OpenRoom("JoeBloggs's Buddy Lists", {}); }},
      {"a room named like the preferences",
       [&] { world_.client.OpenRoom("Privacy Preferences", {}); }},
      {"a client window", [&] { world_.client.OpenWindow("Buddy List Window"); }},
      {"a client window named like the preferences",
       [&] { world_.client.OpenWindow("Privacy Preferences"); }},
      {"another program's buddy list",
       [&] {
         world_.other.OpenWindow("AOL Child", "Buddy List Window",
                                 {"_AOL_Listbox", "_AOL_Icon", "_AOL_Icon", "_AOL_Icon",
                                  "_AOL_Icon", "_AOL_Icon", "_AOL_Icon"},
                                 mdi);
       }},
      {"another program's preferences",
       [&] {
         world_.other.OpenWindow("AOL Child", "Privacy Preferences",
                                 std::vector<std::string>(16, "_AOL_Checkbox"), mdi);
       }},
  };
  for (const Case& c : cases) {
    world_.client.OpenBuddyList();
    c.open();
    events_.clear();
    GhostOn(client_);
    GhostOff(client_);
    ASSERT_EQ(events_.size(), 2u) << c.what;
    EXPECT_EQ(events_[0].rfind("[privacy] saved\n\tBlock all members\n", 0), 0u) << c.what;
    EXPECT_EQ(events_[1].rfind("[privacy] saved\n\tAllow all members\n", 0), 0u) << c.what;
    EXPECT_EQ(world_.other.Touches().size(), 0u) << c.what;
  }
}

TEST_F(GhostingTest, ABuddyListThatNeverOpensIsGivenUpAfterTenSeconds) {
  world_.client.SetBuddyListStuck();
  const double before = world_.loop.Now();
  GhostOn(client_);
  EXPECT_NEAR(world_.loop.Now() - before, 10.0, 0.1);
  EXPECT_TRUE(events_.empty());
}

// The privacy preferences go before "ghost" has found them: the setup window it opened is
// closed when it gives up.
TEST_F(GhostingTest, AStepThatGivesUpClosesTheSetupWindowItOpened) {
  world_.client.OpenBuddyList();
  world_.loop.ScheduleWorld(world_.loop.Now() + 0.1, [this] {
    world_.desktop.SendMessageA(ClientWindow("Privacy Preferences"), platform::wm::kClose, 0, 0);
  });
  GhostOn(client_);
  EXPECT_TRUE(events_.empty());
  EXPECT_EQ(ClientWindow("JoeBloggs's Buddy Lists"), 0u);
}

}  // namespace
}  // namespace jelt::aolwin
