/*
 * Tests for the client's answer when a room is asked for. The first test sends each client text
 * through ReadRoomAnswer and checks the line RoomAnswerLine builds from it for "pr" and for "spr".
 * The other tests run EnterPrivateRoom and EnterPrivateRoomQuietly against a simulated client in
 * ClientWorldTest, and check the client's boxes, its record of links, how long the world's loop
 * ran and the lines that were said.
 */
#include "aolwin/private_rooms.h"

#include <gtest/gtest.h>

#include "support/client_world_test.h"

namespace jelt::aolwin {
namespace {

using platform::Hwnd;

// The lines the operations say, without the opening that every one of them has.
class SaidLines final : public platform::Replies {
 public:
  // Send adds a "(decorated)" mark, so a line that went through Send would not equal any expected
  // line below, since none of them has that mark.
  void Send(std::string_view body) override { lines.push_back("(decorated)" + std::string(body)); }
  void SendFixed(std::string_view text) override { lines.emplace_back(text); }
  std::vector<std::string> lines;
};

// The client's texts, and what "pr" and "spr" say of each, side by side.
TEST(RoomAnswers, EachClientTextIsToldAsTheTableSaysByPrAndBySpr) {
  // The "pr" wording of a full room has an extra error part before the room's name, and the "spr"
  // wording does not; for every other answer the two are the same.
  const std::string full_pr =
      " <font color=#98ccff><font color=#aabbcc>error. <font color=#98ccff>Mo Town "
      "<font color=#aabbcc>is full";
  const std::string full_spr = " <font color=#98ccff>Mo Town <font color=#aabbcc>is full";
  const std::string error = " error going to pr <font color=#98ccff>Mo Town ";
  const std::string not_allowed = " sn not allowed in pr <font color=#98ccff>Mo Town";
  // Spacing is compared exactly: this wording has a space before "is invalid", and the error line
  // ends in a space.
  const std::string invalid = " <font color=#98ccff>Mo Town <font color=#aabbcc> is invalid";
  const std::string sorry = " cannot enter pr <font color=#98ccff>Mo Town";
  struct Case {
    const char* text;
    std::string pr;
    std::string spr;
  };
  const Case cases[] = {
      {"Sorry, the room you requested is full.", full_pr, full_spr},
      // Full is tested first: a full notice that speaks of an error is still full.
      {"Error: the room you requested is full", full_pr, full_spr},
      {"There was an ERROR", error, error},
      {"That screen name is not allowed in this room", not_allowed, not_allowed},
      {"Invalid room name", invalid, invalid},
      {"We are sorry. That room cannot be entered", sorry, sorry},
      // Only the error's test ignores letter case.
      {"the room you requested IS FULL", "", ""},
      {"invalid room name", "", ""},
      {"we are sorry.", "", ""},
      {"Please try again later", "", ""},
  };
  // An answer that matches no test gives an empty line for both wordings.
  for (const Case& c : cases) {
    const RoomAnswer answer = ReadRoomAnswer(c.text);
    EXPECT_EQ(RoomAnswerLine(answer, "Mo Town", false), c.pr) << c.text;
    EXPECT_EQ(RoomAnswerLine(answer, "Mo Town", true), c.spr) << c.text;
  }
}

// ClientBox gives 0 when the client has no box of that class and caption up.
class PrivateRoomsTest : public test::ClientWorldTest {
 protected:
  Hwnd ClientBox() { return client_.FindTopWindow("#32770", "America Online"); }
  SaidLines said_;
};

TEST_F(PrivateRoomsTest, ARecognisedAnswerIsDismissedAndAnUnknownOneLeftUpUntold) {
  // The first answer is recognised: its box is closed and one line is said. The second matches
  // nothing: its box stays up, and the count of said lines stays at 1.
  world_.client.SetRoomAnswer("Vip", "We are sorry. That room cannot be entered");
  EnterPrivateRoom(client_, said_, "Vip", "Joe");
  client_.DoEvents();
  EXPECT_EQ(ClientBox(), 0u);
  EXPECT_EQ(said_.lines.size(), 1u);

  world_.client.SetRoomAnswer("Odd", "Please try again later");
  EnterPrivateRoomQuietly(client_, said_, "Odd");
  client_.DoEvents();
  EXPECT_NE(ClientBox(), 0u);
  EXPECT_EQ(said_.lines.size(), 1u);
}

TEST_F(PrivateRoomsTest, TheLinkLowersTheNameAndARoomWrittenOtherwiseCountsAsEntered) {
  // The record shows the link with the name in lower case. The room the client opens has a caption
  // that differs from the name asked for, yet it counts as entered, and the line that is told uses
  // that caption.
  world_.client.SetRoomCaption("mo town", "MoTown");
  EnterPrivateRoom(client_, said_, "Mo Town", "Joe");
  EXPECT_EQ(client_.ReadWindowCaption(client_.FindChatRoom()), "MoTown");
  EXPECT_EQ(world_.client.Record().back(), "link aol://2719:2-2-mo town");
  ASSERT_EQ(said_.lines.size(), 1u);
  EXPECT_EQ(said_.lines[0],
            " <font color=#98ccff>Joe <font color=#aabbcc>entered <font color=#98ccff>MoTown ");
}

TEST_F(PrivateRoomsTest, AClientThatNeitherAnswersNorOpensTheRoomIsAnErrorAfterTenSeconds) {
  // Once links are ignored, no answer and no room ever come. The world's clock must have moved on
  // by 10 seconds, give or take 0.1, before the error line is said.
  world_.faults.IgnoreLinks(true);
  const double before = world_.loop.Now();
  EnterPrivateRoomQuietly(client_, said_, "Lost");
  EXPECT_NEAR(world_.loop.Now() - before, 10.0, 0.1);
  EXPECT_EQ(said_.lines, std::vector<std::string>{" error going to pr <font color=#98ccff>Lost "});
}

TEST_F(PrivateRoomsTest, ABlankNameOpensNothing) {
  // An empty name, or one that is only spaces, adds nothing to the client's record and says
  // nothing.
  const std::size_t records = world_.client.Record().size();
  EnterPrivateRoom(client_, said_, "   ", "Joe");
  EnterPrivateRoomQuietly(client_, said_, "");
  EXPECT_EQ(world_.client.Record().size(), records);
  EXPECT_TRUE(said_.lines.empty());
}

}  // namespace
}  // namespace jelt::aolwin
