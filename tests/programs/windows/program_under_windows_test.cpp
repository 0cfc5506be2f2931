// The program itself on Windows' own ports, driving the client built as a Win32 program in a
// process of its own: the member's lines reach it through the client's transcript, it answers
// by typing into the client's input box, and a line he says while it waits is obeyed inside
// the wait. Nothing of the simulated desktop is in between.
#include <windows.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "program_beside_client.h"
#include "win32/open_handles.h"

namespace jelt::programs {
namespace {

using protocol::Kind;

class ProgramUnderWindows : public ProgramBesideClient {
 protected:
  void SetUp() override {
    ProgramBesideClient::SetUp();
    home_.Write("jelt.ini", "[Handle]\r\nhandle=Joe\r\n");
  }
};

TEST_F(ProgramUnderWindows, StartsInTheRoomAndObeysTheMemberInsideAWaitThatGivesUp) {
  host_.StartProgram();
  ASSERT_TRUE(RunUntilSaid("<font color=#98ccff>Joe", 30)) << "the program never announced itself";
  const std::size_t handles = test::OpenHandleCount(GetCurrentProcessId()).value_or(0);

  // The client ignores the link that opens the instant message window: the program waits for
  // that window until it gives up, and the member's line said meanwhile is obeyed in the wait.
  client_.Send({Kind::kSetFault, {"nolink", "1"}});
  client_.Send({Kind::kMemberSends, {"im carl,hi"}});
  loop_.ScheduleAt(loop_.Now() + 2, [this] { client_.Send({Kind::kMemberSends, {"time?"}}); });
  ASSERT_TRUE(RunUntilSaid("im not sent to: <font color=#98ccff>Carl", 30))
      << testing::PrintToString(Room());

  std::vector<std::string> room = Room();
  const auto at = [&room](const std::string& start) {
    for (std::size_t i = 0; i < room.size(); ++i) {
      if (room[i].rfind(start, 0) == 0) return static_cast<int>(i);
    }
    return -1;
  };
  EXPECT_GE(at("JoeBloggs:\ttime?"), 0);
  EXPECT_GE(at("time: "), 0) << "the time was told";
  EXPECT_LT(at("time: "), at("im not sent to:")) << "the time was told inside the wait";
  // The people list's reads closed the client's process handle again.
  EXPECT_EQ(test::OpenHandleCount(GetCurrentProcessId()).value_or(0), handles);
}

// Busting tries the full room again every 0.725 s: a line the member says meanwhile is obeyed
// between the tries, in the room he is in, before the room lets him in.
TEST_F(ProgramUnderWindows, ObeysTheMemberBetweenTheTriesOfABust) {
  host_.StartProgram();
  ASSERT_TRUE(RunUntilSaid("<font color=#98ccff>Joe", 30)) << "the program never announced itself";

  client_.Send({Kind::kSetRoomFull, {"Vip", "6"}});
  client_.TakeTold();
  client_.Send({Kind::kMemberSends, {"bust Vip"}});
  loop_.ScheduleAt(loop_.Now() + 1.5, [this] { client_.Send({Kind::kMemberSends, {"time?"}}); });
  std::vector<std::string> lines;  // every room's, in the order the rooms got them
  const auto said = [&lines](const std::string& text) {
    for (std::size_t i = 0; i < lines.size(); ++i) {
      if (lines[i].find(text) != std::string::npos) return static_cast<int>(i);
    }
    return -1;
  };
  ASSERT_TRUE(RunUntil(
      [&] {
        for (const protocol::Message& told : client_.TakeTold()) {
          if (told.kind == Kind::kTranscriptLine) lines.push_back(told.fields.front());
        }
        return said("busted into") >= 0;
      },
      30))
      << testing::PrintToString(lines);
  ASSERT_GE(said("time: "), 0) << testing::PrintToString(lines);
  EXPECT_LT(said("time: "), said("busted into")) << testing::PrintToString(lines);
}

// AIM runs as a program of its own too: the program finds its windows by their process and
// kind, and the message reaches the person through them.
TEST_F(ProgramUnderWindows, SendsAnAimMessageThroughAimInAProcessOfItsOwn) {
  ProgramProcess aim("jelt-aim.exe", "Jelt AIM Control");
  ASSERT_TRUE(aim.Start("Joe Aim"));
  host_.StartProgram();
  ASSERT_TRUE(RunUntilSaid("<font color=#98ccff>Joe", 30)) << "the program never announced itself";

  client_.Send({Kind::kMemberSends, {"aim bob, see you, later"}});
  std::vector<std::string> events;
  ASSERT_TRUE(RunUntil(
      [&] {
        for (const protocol::Message& told : aim.TakeTold()) {
          if (told.kind == Kind::kEvent) events.push_back(told.fields.front());
        }
        return !events.empty();
      },
      30))
      << testing::PrintToString(Room());
  EXPECT_EQ(events, (std::vector<std::string>{"[aim] Bob Smith:  see you, later"}));
  EXPECT_TRUE(RunUntilSaid("aim sent to: <font color=#98ccff>Bob Smith", 5));
}

}  // namespace
}  // namespace jelt::programs
