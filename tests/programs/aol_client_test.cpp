/*
 * Drives the simulated AOL client inside a World through its Desktop's window messages, as another
 * program would. Each click or typed line must add exactly one entry to the client's record. The
 * people list must refuse indexes past its items, and fault plans must close the client at their
 * moment. Its message-only control window must take well-formed WM_COPYDATA payloads and refuse
 * malformed ones whole. Each fixture test gets a fresh temporary home and a world whose client
 * lists Bob and Ann.
 */
#include "world/aol_client.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "programs/protocol/message_kinds.h"
#include "sim/desktop_process.h"
#include "sim/win32_api.h"
#include "support/temp_dir.h"
#include "world/world.h"

namespace jelt::sim {
namespace {

using namespace win32;

class AolClientTest : public ::testing::Test {
 protected:
  // With these two people the list reports three items, with Ann at index 2, which the tests below
  // rely on.
  AolClientTest() { world_.client.SetPeople({"Bob", "Ann"}); }

  // A click is a button-down followed by a button-up on the same window, both at coordinates 0,0.
  void Click(Hwnd window) {
    desktop_.SendMessageA(window, WM_LBUTTONDOWN, 0, 0);
    desktop_.SendMessageA(window, WM_LBUTTONUP, 0, 0);
  }
  // The n-th child of a window with the class, from the top.
  Hwnd Child(Hwnd parent, const char* class_name, int n = 0) {
    // Passing the previous match as the start makes FindWindowExA return the next sibling of that
    // class, so n = 5 skips five matches and gives the sixth.
    Hwnd child = desktop_.FindWindowExA(parent, 0, class_name, nullptr);
    while (n-- > 0)
      child = desktop_.FindWindowExA(parent, child, class_name, nullptr);
    return child;
  }
  // The toolbar's buttons live in a "_AOL_Toolbar" nested inside the main window's "AOL Toolbar"
  // child.
  Hwnd Toolbar() { return Child(Child(world_.client.MainWindow(), "AOL Toolbar"), "_AOL_Toolbar"); }
  Hwnd MemberWindowOf(int person) {
    // Selecting the person and then double-clicking the list opens that person's member window.
    desktop_.SendMessageA(world_.client.PeopleList(), LB_SETCURSEL, person, 0);
    desktop_.SendMessageA(world_.client.PeopleList(), WM_LBUTTONDBLCLK, 0, 0);
    // The loop runs 0.2 s of world time so the member window exists before it is looked up as the
    // MDI client's first "AOL Child".
    world_.loop.SleepUntil(world_.loop.Now() + 0.2);
    return Child(world_.client.MdiClient(), "AOL Child");
  }

  test::TempDir home_;
  // Members initialise in declaration order, so home_ must stay above world_, and world_ above the
  // desktop_ reference.
  World world_{WorldOptions{.home = home_.Path().string()}};
  Desktop& desktop_ = world_.desktop;
};

TEST_F(AolClientTest, TheClientRecordsWhatItIsAskedToDo) {
  struct Case {
    const char* action;
    std::function<void()> act;
    std::string recorded;
  };
  // The cases share one world and run in order: the second check-box click finds the member window
  // the third case opened and undoes its ignore.
  const Case cases[] = {
      {"a toolbar icon", [&] { Click(Child(Toolbar(), "_AOL_Icon", 5)); }, "icon 5"},
      {"a room's icon", [&] { Click(Child(world_.client.ChatRoom(), "_AOL_Icon")); }, "icon -1"},
      {"the check box", [&] { Click(Child(MemberWindowOf(2), "_AOL_Checkbox")); }, "ignore Ann"},
      {"the check box again",
       [&] { Click(Child(Child(world_.client.MdiClient(), "AOL Child"), "_AOL_Checkbox")); },
       "unignore Ann"},
      {"the link box",
       [&] {
         const Hwnd edit = Child(Child(Toolbar(), "_AOL_Combobox"), "Edit");
         // The characters are typed one by one; '\r' acts as Enter, and the record keeps the link
         // without the trailing space.
         for (const char c : std::string("aol://4344 \r"))
           desktop_.SendMessageA(edit, WM_CHAR, static_cast<WPARAM>(c), 0);
       },
       "link aol://4344"},
  };
  for (const Case& c : cases) {
    const std::size_t before = world_.client.Record().size();
    c.act();
    EXPECT_EQ(world_.client.Record().size(), before + 1) << c.action;
    EXPECT_EQ(world_.client.Record().back(), c.recorded) << c.action;
  }
}

TEST_F(AolClientTest, ThePeopleListAnswersForItsItemsOnly) {
  const Hwnd list = world_.client.PeopleList();
  EXPECT_EQ(desktop_.SendMessageA(list, LB_GETCOUNT, 0, 0), 3);
  EXPECT_NE(desktop_.SendMessageA(list, LB_GETITEMDATA, 2, 0), LB_ERR);
  // 3 is one past the last item. ~WPARAM{0} is the largest WPARAM, and 0xFFFFFFFF is all ones in
  // only 32 bits, which differs from it where WPARAM is 64 bits wide.
  for (const WPARAM index : {WPARAM{3}, ~WPARAM{0}, WPARAM{0xFFFFFFFF}}) {
    EXPECT_EQ(desktop_.SendMessageA(list, LB_GETITEMDATA, index, 0), LB_ERR) << index;
    EXPECT_EQ(desktop_.SendMessageA(list, LB_SETCURSEL, index, 0), LB_ERR) << index;
    // A refused selection leaves the list with none, reported as -1.
    EXPECT_EQ(desktop_.SendMessageA(list, LB_GETCURSEL, 0, 0), -1) << index;
  }
}

TEST(AolClientFaultTest, TheClientClosesWhenTheFaultPlanSays) {
  struct Case {
    const char* fault;
    std::function<void(World&, platform::Random&)> plan;
    double still_there_s;  // < 0 when it closes at once
  };
  const Case cases[] = {
      {"now", [](World& world, platform::Random&) { world.faults.CloseClient(); }, -1},
      {"at a moment",
       [](World& world, platform::Random&) { world.faults.CloseClientAt(world.loop.Now() + 1); },
       0.9},
      {"drawn at its next message",
       [](World& world, platform::Random& random) {
         // Odds of 1 make the drawn close certain.
         world.faults.DrawFrom(random, FaultOdds{.client_closes = 1});
         // The posted WM_NULL gives the client a message at which to ask the plan; still_there_s
         // of 0 checks the frame right at the start, before the loop runs.
         world.desktop.PostMessageA(world.client.MainWindow(), WM_NULL, 0, 0);
       },
       0},
  };
  for (const Case& c : cases) {
    test::TempDir home;
    platform::Random random(1);
    World world{WorldOptions{.home = home.Path().string()}};
    const double start = world.loop.Now();
    c.plan(world, random);
    if (c.still_there_s >= 0) {
      world.loop.SleepUntil(start + c.still_there_s);
      EXPECT_NE(world.desktop.FindWindowA("AOL Frame25", nullptr), 0u) << c.fault;
    }
    // By 1.5 s every plan, including the close at start + 1, must have ended the client and
    // removed its "AOL Frame25".
    world.loop.SleepUntil(start + 1.5);
    EXPECT_FALSE(world.client.Running()) << c.fault;
    EXPECT_EQ(world.desktop.FindWindowA("AOL Frame25", nullptr), 0u) << c.fault;
  }
}

// The client's control window takes what decodes and drops the rest whole, saying so to the
// sender; nothing the world sends can break the client.
TEST_F(AolClientTest, TheControlWindowDropsMalformedMessagesWhole) {
  std::vector<std::string> lines;
  world_.client.on_transcript_line = [&](const std::string& line) { lines.push_back(line); };
  DesktopProcess sender{desktop_, "sender"};
  // The sender runs as its own process and finds the control window among the message-only windows
  // under HWND_MESSAGE by matching the client's process id.
  const HWND control = sender.Run([&] {
    for (HWND found = FindWindowExA(HWND_MESSAGE, nullptr, nullptr, nullptr); found != nullptr;
         found = FindWindowExA(HWND_MESSAGE, found, nullptr, nullptr)) {
      DWORD process = 0;
      GetWindowThreadProcessId(found, &process);
      if (process == world_.client.ProcessId()) return found;
    }
    return HWND{nullptr};
  });
  ASSERT_NE(control, nullptr);
  const auto say = static_cast<ULONG_PTR>(programs::protocol::Kind::kSay);
  struct Case {
    ULONG_PTR kind;
    std::string payload;
    bool null_data;
    LRESULT taken;
  };
  // Fields are length-prefixed, so "3:Bob2:hi" carries "Bob" and "hi"; in "3:Bob9:hi" the second
  // length claims 9 bytes where only 2 remain.
  const Case cases[] = {
      {say, "3:Bob2:hi", false, TRUE},     {say, "3:Bob", false, FALSE},  // a field short
      {say, "3:Bob9:hi", false, FALSE},                                   // a field past the end
      {say, "3:Bob2:hi", true, FALSE},                                    // a length with no bytes
      {0xFFFF, "3:Bob2:hi", false, FALSE},                                // no such kind
  };
  for (const Case& c : cases) {
    std::string payload = c.payload;
    // With null_data the size still counts the payload's bytes but no pointer is given.
    COPYDATASTRUCT data{c.kind, static_cast<DWORD>(payload.size()),
                        c.null_data ? nullptr : payload.data()};
    EXPECT_EQ(sender.Run([&] {
      return SendMessageA(control, WM_COPYDATA, 0, reinterpret_cast<LPARAM>(&data));
    }),
              c.taken)
        << c.payload;
  }
  // Only the first case reaches the transcript. The client is still signed on after all the
  // refusals.
  EXPECT_EQ(lines, std::vector<std::string>{"Bob:\thi"});
  EXPECT_TRUE(world_.client.SignedOn());
}

}  // namespace
}  // namespace jelt::sim
