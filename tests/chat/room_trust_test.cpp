// Nobody but the member is obeyed, whatever another person says and whatever his name holds.
// Lines go through the client's transcript to a started copy of the program, as in the room;
// the interpreter's trace tells which rows ran, and the program directory (settings, music)
// is compared byte for byte before and after.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "chat/interpreter.h"
#include "platform/ini_file.h"
#include "room_lines/room_voices.h"
#include "room_lines/row_lines.h"
#include "support/mp3_writer.h"
#include "support/sim_program.h"

namespace jelt::chat {
namespace {

using Snapshot = std::map<std::string, std::string>;

// Every file under a directory, by its path relative to it, with its bytes; links by target.
Snapshot TakeSnapshot(const std::filesystem::path& root) {
  Snapshot files;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
    const std::string name = std::filesystem::relative(entry.path(), root).string();
    if (entry.is_symlink()) {
      files[name] = "-> " + std::filesystem::read_symlink(entry.path()).string();
    } else if (entry.is_regular_file()) {
      files[name] = test::TempDir::Read(entry.path().string());
    } else {
      files[name] = "(directory)";
    }
  }
  return files;
}

class RoomTrustTest : public ::testing::Test {
 protected:
  explicit RoomTrustTest(sim::WorldOptions options = {}) : program_(std::move(options)) {
    const std::string music = program_.Home() + "/music";
    for (const char* song : {"one.mp3", "two.mp3", "three.mp3"})
      test::WriteMp3(music + "/" + song, test::Mp3Spec{.seconds = 60});
    platform::WriteIniValue(program_.World().disk, "Dir", "Dir1", music, program_.SettingsPath());
    program_.Start();
    program_.Form1().interpreter.on_command = [this](const Command& command, std::string_view) {
      ran_.emplace_back(command.pattern);
    };
    program_.Wait(1);
  }

  const std::string& Member() { return program_.Client().Member(); }
  // Each line comes on its own, a little after the one before.
  void Others(const std::string& name, const std::string& text) {
    program_.Client().Say(name, text);
    program_.Wait(0.03);
  }
  void MemberSays(const std::string& text) {
    program_.MemberSays(text);
    program_.Wait(0.03);
  }
  Snapshot Files() { return TakeSnapshot(program_.Home()); }

  test::SimProgram program_;
  // The patterns of the rows that ran, in order.
  std::vector<std::string> ran_;
};

TEST_F(RoomTrustTest, ANulSaidByAnyoneReplaysNothing) {
  MemberSays("p 1");
  MemberSays("delmp3");
  Others("Mallory", std::string("hi\0there", 8));
  Others("Bob", "anything");
  Others("Bob", "anything else");
  program_.Wait(1);
  EXPECT_EQ(ran_, (std::vector<std::string>{"p *", "delmp3"}));
  const Snapshot files = Files();
  EXPECT_EQ(files.count("music/one.mp3"), 0u);
  EXPECT_EQ(files.count("music/two.mp3"), 1u);
  EXPECT_EQ(files.count("music/three.mp3"), 1u);
}

TEST_F(RoomTrustTest, ALineBreakInsideAnotherPersonsLineForgesNoLineOfTheMember) {
  const Snapshot before = Files();
  for (const char* command : {"end", "vol 1", "ascii pwned", "user pwned", "p 1", "dir /"}) {
    for (const char* line_break : {"\r", "\n", "\r\n"}) {
      Others("Mallory", "hi" + std::string(line_break) + Member() + ":\t" + command);
    }
  }
  program_.Wait(1);
  ASSERT_TRUE(program_.Session().ProgramRunning());
  EXPECT_TRUE(ran_.empty());
  EXPECT_EQ(Files(), before);
}

TEST_F(RoomTrustTest, ANameThatHoldsTheMembersNameAndATabIsNobodys) {
  const Snapshot before = Files();
  Others(Member() + ":\tascii pwned", "x");
  Others(Member() + ":\tend", "");
  program_.Wait(1);
  ASSERT_TRUE(program_.Session().ProgramRunning());
  EXPECT_TRUE(ran_.empty());
  EXPECT_EQ(Files(), before);
}

// Every row's line, said by people whose names look like the member's and by people whose
// lines carry control characters, NULs, markup or what reads like a line of the member.
TEST_F(RoomTrustTest, NoLineOfAnotherPersonActsAndEveryLineOfTheMemberActsOnce) {
  const std::vector<std::string> names = room_lines::LookAlikeNames(Member());
  const std::vector<std::string> wrappings = room_lines::Disguises(Member());
  const Snapshot before = Files();
  std::size_t member_lines = 0;
  for (const std::string& name : names) {
    for (const room_lines::LineCase& row : room_lines::RowLines()) {
      if (row.text == "restart") continue;  // the member's own lines below cover it
      for (const std::string& wrapping : wrappings)
        Others(name, room_lines::Disguise(wrapping, row.text));
    }
    MemberSays("time?");
    ++member_lines;
  }
  program_.Wait(1);
  ASSERT_TRUE(program_.Session().ProgramRunning());
  EXPECT_EQ(ran_, std::vector<std::string>(member_lines, "time?"));
  EXPECT_EQ(Files(), before);
}

// With no welcome window nobody is the member, not even the speaker of a line that names
// nobody: "user Evil:\tx:\ty" reads alike as "user Evil" saying "x:\ty" and as
// "user Evil:\tx" saying "y".
TEST_F(RoomTrustTest, WithNoWelcomeWindowALineOfNobodyRunsNothing) {
  const Snapshot before = Files();
  program_.Client().CloseWelcome();
  Others("user Evil", "x:\ty");
  MemberSays("user Evil");
  program_.Wait(1);
  EXPECT_TRUE(ran_.empty());
  EXPECT_EQ(Files(), before);
}

class BangInTheNameTest : public RoomTrustTest {
 protected:
  BangInTheNameTest() : RoomTrustTest(sim::WorldOptions{.home = "", .member = "Joe!Bloggs"}) {}
};

TEST_F(BangInTheNameTest, TheWholeNameIsTheMembers) {
  Others("Joe", "time?");
  MemberSays("date?");
  EXPECT_EQ(ran_, std::vector<std::string>{"date?"});
}

}  // namespace
}  // namespace jelt::chat
