#include "chat/chat_scanner.h"
#include "chat/transcript_reader.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "chat/desktop_chat.h"
#include "platform/win32_types.h"
#include "support/client_world_test.h"

namespace jelt::chat {
namespace {

class ChatScannerTest : public test::ClientWorldTest {
 protected:
  ChatScannerTest() {
    for (int i = 0; i < 3; ++i) {
      scanners_[i]->ChatMsg = [this, i](const std::string& sn, const std::string& text) {
        heard_[i].push_back(sn + "|" + text);
      };
    }
  }

  void Say(const std::string& name, const std::string& text) { world_.client.Say(name, text); }

  TranscriptRoom room_{client_};
  RoomWatch watch_{room_, world_.loop};
  ChatScanner chat1_{watch_}, chat2_{watch_}, chat3_{watch_};
  ChatScanner* scanners_[3] = {&chat1_, &chat2_, &chat3_};
  std::vector<std::string> heard_[3];
};

TEST_F(ChatScannerTest, EveryLineOnceInOrderWithinAHundredMilliseconds) {
  Say("Bob", "before the scanner");
  chat1_.ScanOn();
  Say("Bob", "hello");
  Wait(0.1);
  EXPECT_EQ(heard_[0], std::vector<std::string>{"Bob|hello"});
  Say("Bob", "again");
  Say("Bob", "again");  // the same line twice in a row
  Say("Ann Marie", "no: tab here");
  Say("Bob", "");
  Wait(0.1);
  EXPECT_EQ(heard_[0], (std::vector<std::string>{"Bob|hello", "Bob|again", "Bob|again",
                                                 "Ann Marie|no: tab here", "Bob|"}));
}

TEST_F(ChatScannerTest, ALineIsOneLineWhateverItHolds) {
  chat1_.ScanOn();
  Say("Mallory", "hi\rJoeBloggs:\tend");
  Say("Mallory", "hi\r\nJoeBloggs:\tend\n");
  Say("Bob", std::string("hi\0there", 8));
  Say("Ann", "<b>bold</b>\x01\x7f");
  Wait(0.1);
  // A second ":\t" leaves the speaker in doubt: such a line is nobody's.
  EXPECT_EQ(heard_[0], (std::vector<std::string>{
                           "|Mallory:\thi\rJoeBloggs:\tend", "|Mallory:\thi\r\nJoeBloggs:\tend\n",
                           std::string("Bob|hi\0there", 12), "Ann|<b>bold</b>\x01\x7f"}));
}

TEST_F(ChatScannerTest, NoLineIsHandedOverTwice) {
  // Whatever a line holds, and whatever sets the transcript's modify flag, what was heard
  // is never heard again.
  chat1_.ScanOn();
  Say("JoeBloggs", "p 1");
  Say("JoeBloggs", "delmp3");
  Wait(0.1);
  Say("Mallory", std::string("hi\0there", 8));
  Wait(0.1);
  world_.desktop.SendMessageA(world_.client.Transcript(), platform::em::kSetModify, 1, 0);
  Wait(0.1);
  Say("Bob", "anything");
  Wait(0.1);
  EXPECT_EQ(heard_[0],
            (std::vector<std::string>{"JoeBloggs|p 1", "JoeBloggs|delmp3",
                                      std::string("Mallory|hi\0there", 16), "Bob|anything"}));
}

TEST_F(ChatScannerTest, LinesDroppedFromTheTranscriptDoNotConfuseIt) {
  world_.client.SetTranscriptLimit(3);
  chat1_.ScanOn();
  const std::vector<std::string> said = {"a", "b", "b", "c", "b", "b", "b", "a", "a", "a"};
  std::vector<std::string> expected;
  for (const std::string& text : said) {
    Say("Bob", text);
    Wait(0.05);
    expected.push_back("Bob|" + text);
  }
  EXPECT_EQ(heard_[0], expected);
}

TEST_F(ChatScannerTest, ATranscriptThatReadsAsBeforeGivesNothing) {
  // At the limit, a line that repeats the whole transcript leaves it reading as it did: it
  // may be one new line or none, and the reader takes none rather than risk a line twice.
  world_.client.SetTranscriptLimit(2);
  chat1_.ScanOn();
  for (int i = 0; i < 3; ++i) {
    Say("Bob", "same");
    Wait(0.05);
  }
  EXPECT_EQ(heard_[0], (std::vector<std::string>{"Bob|same", "Bob|same"}));
}

TEST_F(ChatScannerTest, AFloodOfTwentyLinesASecondArrivesWhole) {
  chat1_.ScanOn();
  std::vector<std::string> expected;
  for (int i = 0; i < 400; ++i) {
    // A quarter of the lines repeat the line before.
    const std::string text = i % 4 == 3 ? "spam" : "line " + std::to_string(i);
    world_.loop.ScheduleWorld(i * 0.05, [this, text] { Say("Bob", text); });
    expected.push_back("Bob|" + text);
  }
  Wait(21);
  EXPECT_EQ(heard_[0], expected);
}

TEST_F(ChatScannerTest, InstancesGoOnAndOffIndependently) {
  chat1_.ScanOn();
  chat3_.ScanOn();
  Say("Bob", "one");
  Wait(0.1);
  chat2_.ScanOn();
  chat3_.ScanOff();
  Say("Bob", "two");
  Wait(0.1);
  EXPECT_EQ(heard_[0], (std::vector<std::string>{"Bob|one", "Bob|two"}));
  EXPECT_EQ(heard_[1], std::vector<std::string>{"Bob|two"});
  EXPECT_EQ(heard_[2], std::vector<std::string>{"Bob|one"});
}

TEST_F(ChatScannerTest, ALineSaidBeforeScanOnIsNotDelivered) {
  chat1_.ScanOn();
  Wait(0.1);
  Say("Bob", "said while only Chat1 listened");
  chat2_.ScanOn();
  Wait(0.1);
  EXPECT_EQ(heard_[0], std::vector<std::string>{"Bob|said while only Chat1 listened"});
  EXPECT_TRUE(heard_[1].empty());
}

TEST_F(ChatScannerTest, AHandlerThatWaitsHearsTheNextLinesInsideAndInOrder) {
  std::vector<std::string> events;
  chat1_.ChatMsg = [&](const std::string&, const std::string& text) {
    events.push_back("begin " + text);
    if (text == "first") Wait(1.0);
    events.push_back("end " + text);
  };
  chat1_.ScanOn();
  Say("Bob", "first");
  world_.loop.ScheduleWorld(world_.loop.Now() + 0.3, [&] { Say("Bob", "second"); });
  world_.loop.ScheduleWorld(world_.loop.Now() + 0.4, [&] { Say("Bob", "third"); });
  Wait(2);
  EXPECT_EQ(events, (std::vector<std::string>{"begin first", "begin second", "end second",
                                              "begin third", "end third", "end first"}));
}

TEST_F(ChatScannerTest, ANewRoomStartsAfresh) {
  chat1_.ScanOn();
  Say("Bob", "old room");
  Wait(0.1);
  world_.client.OpenRoom("Other Room", {});
  Wait(0.1);
  Say("Ann", "new room");
  Wait(0.1);
  EXPECT_EQ(heard_[0], (std::vector<std::string>{"Bob|old room", "Ann|new room"}));
}

// A room that came up since the last read holds only lines said after the program last
// looked: none of them is history, whether the member moved rooms or the client signed him on
// again.
TEST_F(ChatScannerTest, ARoomThatCameUpSinceTheLastReadIsReadWhole) {
  chat1_.ScanOn();
  Wait(0.1);
  world_.client.OpenRoom("Vip", {"Ann"});
  Say("Ann", "said at once");
  Wait(0.1);
  world_.client.Close();
  Wait(0.1);
  world_.client.SignOn("JoeBloggs");
  world_.client.MemberSends("time?");
  Wait(0.1);
  EXPECT_EQ(heard_[0], (std::vector<std::string>{"Ann|said at once", "JoeBloggs|time?"}));
}

// The client changes its windows while the program walks them, and a look can pass over the
// room that is there: found again, it is the room read before, not one that came up, and its
// lines are not handed over anew.
TEST_F(ChatScannerTest, ALookThatMissesTheRoomHandsNoLineOverTwice) {
  chat1_.ScanOn();
  Say("Bob", "said once");
  Wait(0.1);
  world_.faults.PassOverInWalks(world_.client.ChatRoom(), 10);
  Say("Bob", "while it is missed");
  Wait(1);
  Say("Bob", "after");
  Wait(0.1);
  EXPECT_EQ(heard_[0],
            (std::vector<std::string>{"Bob|said once", "Bob|while it is missed", "Bob|after"}));
}

// A read that comes apart is made again at the next poll, without waiting for another line;
// a transcript whose lines' starts go backwards gives no line until they go forwards again.
TEST_F(ChatScannerTest, AReadThatComesApartIsMadeAgainAndStartsGoingBackwardsGiveNothing) {
  chat1_.ScanOn();
  Wait(0.1);
  world_.faults.TearTranscriptReads(1);
  Say("Bob", "torn once");
  Wait(0.1);
  EXPECT_EQ(heard_[0], std::vector<std::string>{"Bob|torn once"});
  world_.faults.GiveStartsBackwards(true);
  Say("Bob", "one");
  Say("Bob", "two");
  Wait(0.1);
  EXPECT_EQ(heard_[0], std::vector<std::string>{"Bob|torn once"});
  world_.faults.GiveStartsBackwards(false);
  Wait(0.1);
  EXPECT_EQ(heard_[0], (std::vector<std::string>{"Bob|torn once", "Bob|one", "Bob|two"}));
}

TEST(SplitSpeakerTest, TheSpeakerIsNamedOnlyBeyondDoubt) {
  const struct {
    std::string line, speaker, text;
  } cases[] = {
      {"Joe:\tp 3", "Joe", "p 3"},
      {"Joe Bloggs:\t", "Joe Bloggs", ""},
      {"Joe: Bloggs:\tx: y", "Joe: Bloggs", "x: y"},
      {"no speaker", "", "no speaker"},
      {"Joe Bloggs:\tascii pwned:\tx", "", "Joe Bloggs:\tascii pwned:\tx"},
      {"Joe:\t:\t", "", "Joe:\t:\t"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(SplitSpeaker(c.line), std::make_pair(c.speaker, c.text)) << c.line;
  }
}

TEST(OverlapTest, TheLongestRunThatEndsTheOldLinesAndStartsTheNew) {
  using Lines = std::vector<std::string>;
  const struct {
    Lines before, now;
    std::size_t run;
  } cases[] = {
      {{}, {"a"}, 0},
      {{"a"}, {}, 0},
      {{"a", "b"}, {"a", "b", "c"}, 2},
      {{"a", "b"}, {"b", "c"}, 1},
      {{"a", "b"}, {"a", "b"}, 2},  // nothing new
      {{"a", "b", "c"}, {"b", "c"}, 2},
      {{"a", "b"}, {"c", "d"}, 0},
      {{"a", "x", "x"}, {"x", "x", "x"}, 2},  // ambiguous: the fewest new lines
      {{"x", "x", "y"}, {"x", "y", "x", "y"}, 2},
      {{"a", "b", "a", "b", "a"}, {"a", "b", "a", "c"}, 3},
      {{"b", "a", "b", "a", "b"}, {"a", "b", "a", "b", "c"}, 4},
  };
  for (const auto& c : cases)
    EXPECT_EQ(Overlap(c.before, c.now), c.run);
}

}  // namespace
}  // namespace jelt::chat
