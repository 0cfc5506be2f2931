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

TEST_F(ClientTest, ALineGoesOutWithItsPrefixAndTheDraftComesBack) {
  world_.client.MemberTypes("half a thou");
  client_.SendChatLine("<b>hi</b> ‹·›");
  EXPECT_EQ(room_, std::vector<std::string>{"Joe Bloggs:\t</s><b>hi</b> ‹·›"});
  EXPECT_EQ(world_.client.InputText(), "half a thou");
}

TEST_F(ClientTest, AnEmptyLineSendsNothingAndLeavesTheBoxAlone) {
  world_.client.MemberTypes("draft");
  client_.SendChatLine("");
  EXPECT_TRUE(room_.empty());
  EXPECT_EQ(world_.client.InputText(), "draft");
}

TEST_F(ClientTest, ASlowClientTakesTheLineAfterMorePresses) {
  world_.faults.IgnoreEnterPresses(3);
  client_.SendChatLine("patience");
  EXPECT_EQ(room_, std::vector<std::string>{"Joe Bloggs:\t</s>patience"});
}

TEST_F(ClientTest, AClientThatNeverTakesTheLineIsGivenUpOnAndTheDraftRestored) {
  world_.faults.RefuseLines(true);
  world_.client.MemberTypes("mine");
  const double before = world_.loop.Now();
  client_.SendChatLine("refused");
  EXPECT_TRUE(room_.empty());
  EXPECT_EQ(world_.client.InputText(), "mine");
  EXPECT_GE(world_.loop.Now() - before, Client::kLineTaken.limit_s);
  EXPECT_LT(world_.loop.Now() - before, Client::kLineTaken.limit_s + 0.1);
}

TEST_F(ClientTest, AClientThatRefusesLinesForAWhileStillGetsTheLine) {
  world_.faults.RefuseLines(true);
  world_.loop.ScheduleWorld(world_.loop.Now() + 2.0, [&] { world_.faults.RefuseLines(false); });
  client_.SendChatLine("late but there");
  EXPECT_EQ(room_, std::vector<std::string>{"Joe Bloggs:\t</s>late but there"});
}

TEST_F(ClientTest, ADraftTypedWhileTheClientIsSlowIsNeitherSentNorLost) {
  world_.client.MemberTypes("first draft");
  world_.faults.IgnoreEnterPresses(5);
  world_.loop.ScheduleWorld(world_.loop.Now() + 0.015,
                            [&] { world_.client.MemberTypes("typed meanwhile"); });
  client_.SendChatLine("the reply");
  EXPECT_EQ(room_, std::vector<std::string>{"Joe Bloggs:\t</s>the reply"});
  EXPECT_EQ(world_.client.InputText(), "typed meanwhile");
}

// The member moves to another room while the client is slow to take a reply: the reply is
// said once, in the room he is in, and his draft comes with him.
TEST_F(ClientTest, AReplyOnItsWayWhenTheRoomChangesIsSaidInTheNewRoomOnce) {
  world_.client.MemberTypes("draft");
  world_.faults.IgnoreEnterPresses(15);
  world_.loop.ScheduleWorld(world_.loop.Now() + 0.05,
                            [&] { world_.client.OpenRoom("Vip", {"Ann"}); });
  client_.SendChatLine("the reply");
  EXPECT_EQ(room_, std::vector<std::string>{"Joe Bloggs:\t</s>the reply"});
  EXPECT_EQ(client_.ReadWindowCaption(client_.FindChatRoom()), "Vip");
  EXPECT_EQ(world_.client.InputText(), "draft");
}

TEST_F(ClientTest, ALineSentFromInsideTheWaitKeepsBothLines) {
  world_.client.MemberTypes("draft");
  world_.loop.Post([&] { client_.SendChatLine("inner"); });
  client_.SendChatLine("outer");
  EXPECT_EQ(room_, (std::vector<std::string>{"Joe Bloggs:\t</s>inner", "Joe Bloggs:\t</s>outer"}));
  EXPECT_EQ(world_.client.InputText(), "draft");
}

TEST_F(ClientTest, NoChatRoomNoLine) {
  world_.client.Close();
  client_.SendChatLine("nobody hears");
  EXPECT_TRUE(room_.empty());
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
  EXPECT_NEAR(world_.loop.Now() - before, Client::kMenuUp.limit_s, 0.02);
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
