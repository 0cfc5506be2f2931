#include "aolwin/instant_messages.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <optional>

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

// The lines the operations say, without the opening that every one of them has.
class SaidLines final : public platform::Replies {
 public:
  void Send(std::string_view body) override { lines.push_back("(decorated)" + std::string(body)); }
  void SendFixed(std::string_view text) override { lines.emplace_back(text); }
  std::vector<std::string> lines;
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
  EXPECT_EQ(SendInstantMessage(client_, "Bob", " hi, there"), ImOutcome::kWent);
  EXPECT_EQ(events_, std::vector<std::string>{"[im] Bob:  hi, there"});
  EXPECT_EQ(SendWindow(), 0u);
}

TEST_F(InstantMessagesTest, ARefusedMessageLeavesNoBoxAndNoWindow) {
  world_.client.SetOffline("bob", true);
  EXPECT_EQ(SendInstantMessage(client_, "Bob", "hi"), ImOutcome::kRefused);
  client_.DoEvents();
  EXPECT_EQ(events_, std::vector<std::string>{"[im refused] Bob"});
  EXPECT_EQ(client_.FindTopWindow("#32770", "America Online"), 0u);
  EXPECT_EQ(SendWindow(), 0u);
}

TEST_F(InstantMessagesTest, AClientThatOpensNothingIsWaitedForTenSeconds) {
  world_.faults.IgnoreLinks(true);
  const double before = world_.loop.Now();
  EXPECT_EQ(SendInstantMessage(client_, "Bob", "hi"), ImOutcome::kNoAnswer);
  EXPECT_NEAR(world_.loop.Now() - before, 10.0, 0.1);
  EXPECT_TRUE(events_.empty());
}

TEST_F(InstantMessagesTest, AWindowThatNeitherGoesNorIsRefusedIsGivenUpOnAfterTenSecondsAndClosed) {
  world_.client.SetUnanswered("bob", true);
  const double before = world_.loop.Now();
  EXPECT_EQ(SendInstantMessage(client_, "Bob", "hi"), ImOutcome::kNoAnswer);
  EXPECT_NEAR(world_.loop.Now() - before, 10.0, 0.5);
  client_.DoEvents();
  EXPECT_EQ(SendWindow(), 0u);
  EXPECT_TRUE(events_.empty());
}

TEST_F(InstantMessagesTest, ASendWindowTheMemberOpensMeanwhileIsLeftToHim) {
  // His link is taken just after the program's, and both windows open together.
  world_.loop.ScheduleWorld(world_.loop.Now() + 0.1, [&] {
    client_.OpenClientLink(std::string(kImLinkPrefix) + "Mallory");
  });
  EXPECT_EQ(SendInstantMessage(client_, "Bob", "for bob"), ImOutcome::kWent);
  EXPECT_EQ(events_, std::vector<std::string>{"[im] Bob: for bob"});
  const Hwnd his = SendWindow();
  ASSERT_NE(his, 0u);
  EXPECT_EQ(client_.ReadControlText(client_.FindChild(his, "_AOL_Edit")), "Mallory");
  EXPECT_EQ(client_.ReadControlText(client_.FindChild(his, "RICHCNTL")), "");
}

// "im sent to:" goes out first; a message that then does not go, whatever kept it, is
// followed by "im not sent to:".
TEST_F(InstantMessagesTest, AMessageThatDoesNotGoIsToldNotSent) {
  struct Case {
    const char* name;
    std::function<void()> fault;
    bool went;
  };
  const Case cases[] = {
      {"it goes", [] {}, true},
      {"the client refuses it", [&] { world_.client.SetOffline("bob", true); }, false},
      {"no window comes", [&] { world_.faults.IgnoreLinks(true); }, false},
      {"the window is never answered", [&] { world_.client.SetUnanswered("bob", true); }, false},
  };
  world_.client.SetPeople({"Bob"});
  const std::string sent = " im sent to: <font color=#98ccff>Bob";
  const std::string not_sent = " im not sent to: <font color=#98ccff>Bob";
  for (const Case& c : cases) {
    SaidLines said;
    c.fault();
    ImPersonInRoom(client_, said, "bob", "hi");
    std::vector<std::string> expected{sent};
    if (!c.went) expected.push_back(not_sent);
    EXPECT_EQ(said.lines, expected) << c.name;
    world_.client.SetOffline("bob", false);
    world_.faults.IgnoreLinks(false);
    world_.client.SetUnanswered("bob", false);
    Wait(1);
    EXPECT_EQ(SendWindow(), 0u) << c.name;
  }
}

TEST_F(InstantMessagesTest, AMessageWhoseWindowGoesWithTheClientIsNotTakenForSent) {
  world_.faults.CloseClientAt(world_.loop.Now() + 0.4);  // after Send, before the answer
  EXPECT_EQ(SendInstantMessage(client_, "Bob", "hi"), ImOutcome::kNoAnswer);
}

TEST_F(InstantMessagesTest, TheSwitchesTurnTheMembersMessagesOffAndOnAndLeaveNothingOpen) {
  EXPECT_TRUE(ImsOff(client_));
  EXPECT_TRUE(ImsOn(client_));
  client_.DoEvents();
  EXPECT_EQ(events_, (std::vector<std::string>{"[ims] off", "[ims] on"}));
  EXPECT_EQ(client_.FindTopWindow("#32770", "America Online"), 0u);
  EXPECT_EQ(SendWindow(), 0u);
  world_.faults.IgnoreLinks(true);
  EXPECT_FALSE(ImsOff(client_));
}

// Messages sent one after the other while those before them still wait, for their windows
// or for the client's answer: each goes to its own person with its own text, however the
// waits overlap, and each refusal, switch and answer reaches the message it belongs to.
TEST_F(InstantMessagesTest, MessagesSentWhileOthersWaitEachReachTheirOwnPerson) {
  struct Send {
    double at_s;  // after the first
    std::string to;
    std::string text;
    ImOutcome outcome;
  };
  struct Case {
    const char* name;
    std::vector<Send> sends;
    std::vector<std::string> events;  // in any order
  };
  const auto went = ImOutcome::kWent;
  const std::vector<Case> cases = {
      {"the second while the first waits for its window",
       {{0, "Bob", "see you at 8", went}, {0.1, "Mallory", "pin is 4321", went}},
       {"[im] Bob: see you at 8", "[im] Mallory: pin is 4321"}},
      {"the second while the first waits for its answer",
       {{0, "Bob", "see you at 8", went}, {0.35, "Mallory", "pin is 4321", went}},
       {"[im] Bob: see you at 8", "[im] Mallory: pin is 4321"}},
      {"two to the same person",
       {{0, "Bob", "one", went}, {0.05, "bob", "two", went}},
       {"[im] Bob: one", "[im] bob: two"}},
      // The client answers a message about 0.3 s after its Send, and opens a window about
      // 0.25 s after its link: a message said 0.31 s after another gets its window and sends
      // just as the answer to the first comes.
      {"a refusal that comes while a later message waits for its answer",
       {{0, "Carl", "refused", ImOutcome::kRefused}, {0.31, "Bob", "goes", went}},
       {"[im refused] Carl", "[im] Bob: goes"}},
      {"a switch's answer that comes while a later message waits for its answer",
       {{0, "$IM_OFF", "off", ImOutcome::kRefused}, {0.31, "Bob", "goes", went}},
       {"[ims] off", "[im] Bob: goes"}},
      {"a switch sent after the answer to another, which still waits, came",
       {{0, "$IM_OFF", "off", ImOutcome::kRefused}, {0.45, "$IM_ON", "on", ImOutcome::kRefused}},
       {"[ims] off", "[ims] on"}},
      {"a refusal while a later message waits for its window",
       {{0, "Bob", "first", went},
        {0.1, "Carl", "refused", ImOutcome::kRefused},
        {0.31, "Mallory", "third", went}},
       {"[im] Bob: first", "[im refused] Carl", "[im] Mallory: third"}},
      {"ten in a row",
       {{0, "P0", "t0", went},
        {0.03, "P1", "t1", went},
        {0.06, "P2", "t2", went},
        {0.09, "P3", "t3", went},
        {0.12, "P4", "t4", went},
        {0.15, "P5", "t5", went},
        {0.18, "P6", "t6", went},
        {0.21, "P7", "t7", went},
        {0.24, "P8", "t8", went},
        {0.27, "P9", "t9", went}},
       {"[im] P0: t0", "[im] P1: t1", "[im] P2: t2", "[im] P3: t3", "[im] P4: t4", "[im] P5: t5",
        "[im] P6: t6", "[im] P7: t7", "[im] P8: t8", "[im] P9: t9"}},
  };
  world_.client.SetOffline("carl", true);
  for (const Case& c : cases) {
    events_.clear();
    std::vector<std::optional<ImOutcome>> outcomes(c.sends.size());
    const double start = world_.loop.Now();
    for (std::size_t i = 1; i < c.sends.size(); ++i) {
      world_.loop.ScheduleWorld(start + c.sends[i].at_s, [&, i] {
        outcomes[i] = SendInstantMessage(client_, c.sends[i].to, c.sends[i].text);
      });
    }
    outcomes[0] = SendInstantMessage(client_, c.sends[0].to, c.sends[0].text);
    Wait(12);
    for (std::size_t i = 0; i < c.sends.size(); ++i)
      EXPECT_EQ(outcomes[i], c.sends[i].outcome) << c.name << ", message " << i;
    std::vector<std::string> events = events_;
    std::vector<std::string> expected = c.events;
    std::sort(events.begin(), events.end());
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(events, expected) << c.name;
    EXPECT_EQ(SendWindow(), 0u) << c.name;
    EXPECT_EQ(client_.FindTopWindow("#32770", "America Online"), 0u) << c.name;
  }
}

}  // namespace
}  // namespace jelt::aolwin
