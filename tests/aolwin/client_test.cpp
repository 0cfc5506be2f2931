#include "aolwin/client.h"

#include <gtest/gtest.h>

#include <functional>

#include "support/client_world_test.h"

namespace jelt::aolwin {
namespace {

using platform::Hwnd;

class ClientTest : public test::ClientWorldTest {
 protected:
  ClientTest() : ClientWorldTest("Joe Bloggs") { world_.client.SetPeople({"Bob"}); }

  // A window of the client's, on top of the others, holding a control of each class.
  Hwnd AddClientWindow(const char* caption, const std::vector<const char*>& classes) {
    sim::Desktop& desktop = world_.desktop;
    const Hwnd window = desktop.CreateWindow(world_.client.ProcessId(), "AOL Child", caption,
                                             world_.client.MdiClient());
    for (const char* cls : classes)
      desktop.CreateWindow(world_.client.ProcessId(), cls, "", window);
    desktop.BringWindowToTop(window);
    return window;
  }
};

const std::vector<const char*> kWelcomeControls = {"_AOL_Image", "_AOL_Icon", "_AOL_Static"};

TEST_F(ClientTest, FindsTheClientsWindows) {
  EXPECT_EQ(client_.FindMainWindow(), world_.client.MainWindow());
  EXPECT_EQ(client_.FindMdiClient(), world_.client.MdiClient());
  EXPECT_EQ(client_.FindChatRoom(), world_.client.ChatRoom());
  EXPECT_EQ(client_.ReadWindowCaption(client_.FindChatRoom()), "Lobby 12");
  EXPECT_EQ(client_.ReadControlText(client_.FindChatRoom()), "Lobby 12");
}

TEST_F(ClientTest, TheChatRoomIsTheFirstClientWindowWithAllFourControls) {
  // A window on top with three of the four classes is passed over; a second room above
  // the first one is taken.
  const Hwnd second =
      AddClientWindow("Private", {"_AOL_Static", "_AOL_Icon", "_AOL_Listbox", "RICHCNTL"});
  AddClientWindow("Almost", {"RICHCNTL", "_AOL_Listbox", "_AOL_Icon"});
  EXPECT_EQ(client_.FindChatRoom(), second);
  // Another program's window of the same class, caption and controls is no room of the
  // client's, wherever it is put.
  world_.other.OpenWindow("AOL Child", "Private",
                          {"RICHCNTL", "RICHCNTL", "_AOL_Listbox", "_AOL_Icon", "_AOL_Static"},
                          world_.client.MdiClient());
  EXPECT_EQ(client_.FindChatRoom(), second);
}

// The welcome window is known by what it holds and whose it is; a window whose caption only
// reads like it names nobody, whether the welcome window is open or not.
TEST_F(ClientTest, OnlyTheWelcomeWindowItselfNamesTheMember) {
  struct Case {
    const char* what;
    std::function<void()> open;
  };
  const Case cases[] = {
      {"a room", [&] { world_.client.OpenRoom("Welcome, Mallory!", {"Mallory"}); }},
      {"a room of no one", [&] { world_.client.OpenRoom("Welcome, all", {}); }},
      {"a client window", [&] { world_.client.OpenWindow("Welcome, Mallory!"); }},
      {"a message window",
       [&] {
         AddClientWindow("Welcome, Mallory!",
                         {"_AOL_Static", "_AOL_Edit", "RICHCNTL", "_AOL_Icon"});
       }},
      {"another program's welcome window",
       [&] {
         world_.other.OpenWindow("AOL Child", "Welcome, Mallory!", {"_AOL_Image", "_AOL_Icon"},
                                 world_.client.MdiClient());
       }},
  };
  for (const Case& c : cases) {
    c.open();
    EXPECT_EQ(client_.OwnScreenName(), "Joe Bloggs") << c.what;
    world_.client.CloseWelcome();
    EXPECT_EQ(client_.OwnScreenName(), "") << c.what;
    world_.client.OpenWelcome();
  }
}

TEST_F(ClientTest, TheScreenNameComesFromTheWelcomeWindow) {
  EXPECT_EQ(client_.OwnScreenName(), "Joe Bloggs");
  world_.client.CloseWelcome();
  EXPECT_EQ(client_.OwnScreenName(), "");
  // Another letter case is not the welcome window for the screen name, but a caption
  // search finds it.
  const Hwnd lower = world_.desktop.CreateWindow(world_.client.ProcessId(), "AOL Child",
                                                 "welcome, joe!", world_.client.MdiClient());
  EXPECT_EQ(client_.OwnScreenName(), "");
  const Hwnd first = client_.FindChild(client_.FindMdiClient(), "AOL Child");
  EXPECT_EQ(client_.FindChildByCaption(client_.FindMdiClient(), first, "Welcome"), lower);
  // A caption without "!" names nobody.
  world_.desktop.SetWindowText(lower, "Welcome, Joe");
  EXPECT_EQ(client_.OwnScreenName(), "");
}

TEST_F(ClientTest, TheScreenNameRunsToTheLastBang) {
  world_.desktop.SetWindowText(world_.client.WelcomeWindow(), "Welcome, Joe!Bloggs!");
  EXPECT_EQ(client_.OwnScreenName(), "Joe!Bloggs");
}

TEST_F(ClientTest, TwoWelcomeWindowsForDifferentNamesNameNobody) {
  // Should two windows of the welcome window's kind be open, they name the member only when
  // they name the same one.
  const Hwnd look_alike = AddClientWindow("Welcome, Joe Bloggs!", kWelcomeControls);
  EXPECT_EQ(client_.OwnScreenName(), "Joe Bloggs");
  world_.desktop.SetWindowText(look_alike, "Welcome, Mallory!");
  EXPECT_EQ(client_.OwnScreenName(), "");
  world_.desktop.DestroyWindow(look_alike);
  EXPECT_EQ(client_.OwnScreenName(), "Joe Bloggs");
}

TEST_F(ClientTest, ControlTextKeepsItsNuls) {
  world_.client.MemberTypes(std::string("a\0b", 3));
  const Hwnd room = client_.FindChatRoom();
  const Hwnd input = client_.FindNextChild(room, client_.FindChild(room, "RICHCNTL"), "RICHCNTL");
  EXPECT_EQ(client_.ReadControlText(input), std::string("a\0b", 3));
}

// What happens in the world around one SendChatLine: before it (at 0) or that many seconds
// after it began.
struct Step {
  enum Kind {
    kType,    // the member types a whole new draft (the box is replaced)
    kKeys,    // the member presses keys in the box, at its caret
    kSlow,    // the client ignores the next `presses` Enter presses
    kRefuse,  // the client takes no line until `at_s` (for ever when 0)
    kClose,   // the client closes
    kNested,  // the program sends `text` from inside the wait
    kMove,    // the member goes to the room named `text`, his draft with him
  };
  Kind kind;
  double at_s = 0;
  std::string text = "";
  int presses = 0;
};

struct SendCase {
  const char* name;
  std::vector<Step> world;
  std::string line;
  std::vector<std::string> room;  // the lines the room receives, in order
  std::string draft;              // what the box holds afterwards
};

// The room receives the program's line once, with "</s>" in front, and the box holds the
// member's draft afterwards, with whatever he typed meanwhile and nothing of the program's.
TEST_F(ClientTest, ALineGoesOutOnceAndTheMembersDraftComesBack) {
  const auto said = [](const std::string& text) { return "Joe Bloggs:\t</s>" + text; };
  const SendCase cases[] = {
      {"the draft comes back",
       {{Step::kType, 0, "half a thou"}},
       "<b>hi</b> ‹·›",
       {said("<b>hi</b> ‹·›")},
       "half a thou"},
      {"an empty line sends nothing", {{Step::kType, 0, "draft"}}, "", {}, "draft"},
      {"a slow client takes the line after more presses",
       {{Step::kSlow, 0, "", 3}},
       "patience",
       {said("patience")},
       ""},
      {"a client that never takes the line",
       {{Step::kRefuse}, {Step::kType, 0, "mine"}},
       "refused",
       {},
       "mine"},
      {"a client that refuses lines for a while",
       {{Step::kRefuse, 2.0}},
       "late but there",
       {said("late but there")},
       ""},
      {"a whole draft typed while the client is slow",
       {{Step::kType, 0, "first draft"},
        {Step::kSlow, 0, "", 5},
        {Step::kType, 0.015, "typed meanwhile"}},
       "the reply",
       {said("the reply")},
       "typed meanwhile"},
      {"a line sent from inside the wait",
       {{Step::kType, 0, "draft"}, {Step::kNested, 0, "inner"}},
       "outer",
       {said("inner"), said("outer")},
       "draft"},
      {"no chat room", {{Step::kClose}}, "nobody hears", {}, ""},
      {"keys pressed while the client is slow",
       {{Step::kType, 0, "hel"}, {Step::kSlow, 0, "", 5}, {Step::kKeys, 0.015, "lo"}},
       "the reply",
       {said("the reply")},
       "hello"},
      {"keys into an empty box",
       {{Step::kSlow, 0, "", 3}, {Step::kKeys, 0.015, "hi"}},
       "reply",
       {said("reply")},
       "hi"},
      {"keys between several presses",
       {{Step::kType, 0, "a"},
        {Step::kSlow, 0, "", 10},
        {Step::kKeys, 0.015, "b"},
        {Step::kKeys, 0.035, "cd"},
        {Step::kKeys, 0.055, "e"}},
       "reply",
       {said("reply")},
       "abcde"},
      {"keys, then a whole new draft, then keys",
       {{Step::kType, 0, "x"},
        {Step::kSlow, 0, "", 10},
        {Step::kKeys, 0.015, "yz"},
        {Step::kType, 0.035, "new"},
        {Step::kKeys, 0.055, "!"}},
       "reply",
       {said("reply")},
       "new!"},
      {"keys that read like the line",
       {{Step::kSlow, 0, "", 5}, {Step::kKeys, 0.015, "</s>re"}},
       "reply",
       {said("reply")},
       "</s>re"},
      {"keys after the line went go on from his caret",
       {{Step::kType, 0, "hel"}, {Step::kKeys, 0.05, "lo"}},
       "reply",
       {said("reply")},
       "hello"},
      {"keys while a line sent from inside the wait waits",
       {{Step::kType, 0, "ab"},
        {Step::kSlow, 0, "", 6},
        {Step::kNested, 0, "inner"},
        {Step::kKeys, 0.015, "c"}},
       "outer",
       {said("inner"), said("outer")},
       "abc"},
      {"the member goes to another room while the client is slow",
       {{Step::kType, 0, "draft"}, {Step::kSlow, 0, "", 15}, {Step::kMove, 0.05, "Vip"}},
       "the reply",
       {said("the reply")},
       "draft"},
  };
  for (const SendCase& c : cases) {
    sim::World world(sim::WorldOptions{.home = home_.Path().string(), .member = "Joe Bloggs"});
    world.client.SetPeople({"Bob"});
    std::vector<std::string> room;
    world.client.on_transcript_line = [&room](const std::string& line) { room.push_back(line); };
    Client client(world.desktop, world.loop, ui_);
    const double start = world.loop.Now();
    for (const Step& step : c.world) {
      const auto act = [&world, &client, step] {
        switch (step.kind) {
          case Step::kType:
            world.client.MemberTypes(step.text);
            break;
          case Step::kKeys:
            world.client.MemberKeys(step.text);
            break;
          case Step::kSlow:
            world.faults.IgnoreEnterPresses(step.presses);
            break;
          case Step::kRefuse:
            world.faults.RefuseLines(true);
            if (step.at_s > 0) {
              world.loop.ScheduleWorld(world.loop.Now() + step.at_s,
                                       [&world] { world.faults.RefuseLines(false); });
            }
            break;
          case Step::kClose:
            world.client.Close();
            break;
          case Step::kNested:
            world.loop.Post([&client, text = step.text] { client.SendChatLine(text); });
            break;
          case Step::kMove:
            world.client.OpenRoom(step.text, {"Ann"});
            break;
        }
      };
      if (step.at_s == 0 || step.kind == Step::kRefuse) {
        act();
      } else {
        world.loop.ScheduleWorld(start + step.at_s, act);
      }
    }
    client.SendChatLine(c.line);
    world.loop.WaitUntil(world.loop.Now() + 1);
    EXPECT_EQ(room, c.room) << c.name;
    EXPECT_EQ(world.client.InputText(), c.draft) << c.name;
  }
}

TEST_F(ClientTest, AClientThatNeverTakesTheLineIsGivenUpOnAfterFiveSeconds) {
  world_.faults.RefuseLines(true);
  const double before = world_.loop.Now();
  client_.SendChatLine("refused");
  EXPECT_GE(world_.loop.Now() - before, 5.0);
  EXPECT_LT(world_.loop.Now() - before, 5.1);
}

TEST_F(ClientTest, AClosedClientNamesNobody) {
  world_.client.Close();
  EXPECT_EQ(client_.OwnScreenName(), "");
}

TEST_F(ClientTest, TheMailMenuEntryIsChosenAndThePointerPutBack) {
  world_.desktop.SetCursorPos(10, 20);
  EXPECT_TRUE(client_.ChooseToolbarMenuItem(4));
  world_.loop.SleepUntil(world_.loop.Now() + 0.1);
  EXPECT_EQ(world_.client.Record(), (std::vector<std::string>{"icon 2", "menu Old Mail"}));
  platform::Point point;
  world_.desktop.GetCursorPos(&point);
  EXPECT_EQ(point.x, 10);
  EXPECT_EQ(point.y, 20);
}

TEST_F(ClientTest, AMenuThatNeverComesIsGivenUpOnInTime) {
  world_.client.Close();
  const double before = world_.loop.Now();
  EXPECT_FALSE(client_.ChooseToolbarMenuItem(2));
  EXPECT_NEAR(world_.loop.Now() - before, 5.0, 0.02);
}

TEST_F(ClientTest, AMessageBoxIsAnsweredWithTheSpaceBarOnItsOkButton) {
  world_.client.ShowMessageBox("The room you requested is full.");
  const Hwnd box = client_.FindTopWindow("#32770", "America Online");
  ASSERT_NE(box, 0u);
  const Hwnd first = client_.FindChild(box, "Static");
  EXPECT_EQ(client_.ReadControlText(client_.FindNextChild(box, first, "Static")),
            "The room you requested is full.");
  const Hwnd ok = world_.desktop.FindWindowExA(box, 0, "Button", "OK");
  client_.PostButtonPress(ok);
  EXPECT_NE(client_.FindTopWindow("#32770", "America Online"), 0u);  // posted: not yet
  client_.DoEvents();
  EXPECT_EQ(client_.FindTopWindow("#32770", "America Online"), 0u);
  world_.client.ShowMessageBox("again");
  client_.SendButtonPress(world_.desktop.FindWindowExA(
      client_.FindTopWindow("#32770", "America Online"), 0, "Button", "OK"));
  EXPECT_EQ(client_.FindTopWindow("#32770", "America Online"), 0u);
}

TEST_F(ClientTest, LinksAreTypedIntoTheLinkBox) {
  client_.OpenClientLink("aol://2719:2-2-Mo Town");
  EXPECT_EQ(world_.client.Record(), std::vector<std::string>{"link aol://2719:2-2-Mo Town"});
}

}  // namespace
}  // namespace jelt::aolwin
