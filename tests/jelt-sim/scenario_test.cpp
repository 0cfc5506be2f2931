// The scenario runner on scripts of the tests' own: what it refuses, and how it prints
// what it cannot print as it stands.
#include "scenario.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <span>
#include <sstream>
#include <string>
#include <vector>

#include "sim/mp3_writer.h"
#include "support/temp_dir.h"
#include "verb_table.h"

namespace jelt::scenario {
namespace {

using test::TempDir;

struct Outcome {
  bool ran;
  std::string output;
  std::string errors;
};

Outcome RunScript(const std::string& home, const std::string& script) {
  sim::WorldOptions options;
  options.home = home;
  std::ostringstream output, errors;
  std::istringstream in(script);
  bool ran = false;
  {
    Scenario scenario(options, output);
    ran = scenario.Run(in, errors);
  }
  return {ran, output.str(), errors.str()};
}

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);)
    lines.push_back(line);
  return lines;
}

// A script's bad line, and what the run says of it on standard error.
struct Refusal {
  std::string line;
  std::string error;
};

// Each bad line, after the opening lines, stops the run with its error.
void ExpectRefusals(const TempDir& dir, const std::string& opening,
                    std::span<const Refusal> refusals) {
  for (const Refusal& c : refusals) {
    const Outcome outcome = RunScript(dir.Path().string(), opening + c.line + "\n");
    EXPECT_FALSE(outcome.ran) << c.line;
    EXPECT_EQ(outcome.errors, c.error + "\n") << c.line;
  }
}

// Each bad line stops the run with its number and a word on what it takes; none reaches a
// conversion that overflows, and a file that cannot be written is a bad line too. The
// first line of each script is a comment, so the first line that can fail is line 2.
TEST(ScenarioRunner, RefusesNumbersOutOfRangeAndWritesThatFail) {
  const TempDir dir;
  const std::string blocker = dir.Write("blocker", "a file where a directory is wanted");
  const Refusal kCases[] = {
      {"wait 1e300", "line 2: wait takes a number of seconds, at most 21600 (six hours)"},
      {"wait -1", "line 2: wait takes a number of seconds, at most 21600 (six hours)"},
      {"wait nan", "line 2: wait takes a number of seconds, at most 21600 (six hours)"},
      {"wait inf", "line 2: wait takes a number of seconds, at most 21600 (six hours)"},
      {"wait 1 2", "line 2: wait takes a number of seconds, at most 21600 (six hours)"},
      {"wait 21600.5", "line 2: wait takes a number of seconds, at most 21600 (six hours)"},
      {"signon Jo\u014Dbloggs",
       "line 2: signon takes a name that Windows-1252 can hold (the "
       "client writes its other letters as \"?\")"},
      {"signon Jo\xff",
       "line 2: signon takes a name that Windows-1252 can hold (the client "
       "writes its other letters as \"?\")"},
      {"wait 2147483647", "line 2: wait takes a number of seconds, at most 21600 (six hours)"},
      {"at 1e300 say Bob: hi", "line 2: at takes SECONDS and a line (not at, wait or start)"},
      {"wait 1\nfault close 99999999999.5", "line 3: the clock would pass 100000000000 seconds"},
      {"at -1 say Bob: hi", "line 2: at takes SECONDS and a line (not at, wait or start)"},
      {"limit 1e30", "line 2: limit takes a number of lines (1 or more)"},
      {"limit 0", "line 2: limit takes a number of lines (1 or more)"},
      {"limit 18446744073709551616", "line 2: limit takes a number of lines (1 or more)"},
      {"fault slow 1e12", "line 2: fault slow takes a number of Enter presses"},
      {"fault slow 2147483648", "line 2: fault slow takes a number of Enter presses"},
      {"fault slow -1", "line 2: fault slow takes a number of Enter presses"},
      {"fault close 1e300", "line 2: fault close takes a number of seconds"},
      {"fault close nan", "line 2: fault close takes a number of seconds"},
      {"select List4 1e12", "line 2: select takes List4 and an index (0-based, -1 for none)"},
      {"select List4 -2", "line 2: select takes List4 and an index (0-based, -1 for none)"},
      {"select List4 2147483648", "line 2: select takes List4 and an index (0-based, -1 for none)"},
      {"mp3 song.mp3 0",
       "line 2: mp3 takes PATH SECONDS [vbr], SECONDS more than 0 and at most 86400"},
      {"mp3 song.mp3 86401",
       "line 2: mp3 takes PATH SECONDS [vbr], SECONDS more than 0 and at most 86400"},
      {"mp3 song.mp3",
       "line 2: mp3 takes PATH SECONDS [vbr], SECONDS more than 0 and at most 86400"},
      {"mp3 30 vbr", "line 2: mp3 takes PATH SECONDS [vbr], SECONDS more than 0 and at most 86400"},
      {"mp3 song.mp3 1e300",
       "line 2: mp3 takes PATH SECONDS [vbr], SECONDS more than 0 and at most 86400"},
      {"mp3 " + blocker + "/song.mp3 1", "line 2: cannot write " + blocker + "/song.mp3"},
      {"file " + blocker + "/notes.txt", "line 2: cannot write " + blocker + "/notes.txt"},
      {"tag " + dir / "missing.mp3" + " title=x",
       "line 2: cannot write a tag to " + dir / "missing.mp3"},
      {"mkdir " + dir / "jelt.ini" + "\nini Handle handle Joe",
       "line 3: cannot write " + dir / "jelt.ini"},
      // A line put off by "at" is reported under its own number once it has failed.
      {"at 1 mp3 " + blocker + "/late.mp3 1\nwait 2",
       "line 2: cannot write " + blocker + "/late.mp3"},
      {"at 1 fault slow 1e12\nwait 2", "line 2: fault slow takes a number of Enter presses"},
  };
  ExpectRefusals(dir, "# a bad line\n", kCases);
}

// A line of a shape that its verb does not take is told what the verb takes; a verb of a
// family of rows, what the family takes.
TEST(ScenarioRunner, RefusesLinesOfAShapeTheirVerbDoesNotTake) {
  const TempDir dir;
  const std::string kFaultUsage =
      "fault takes slow K, refuse, accept, close [SECONDS], open PATH, write PATH, memory [off], "
      "torn, backwards [off], nolink or link";
  const Refusal kCases[] = {
      {"hello there", "line 2: unknown verb 'hello'"},
      {"say Bob hi", "line 2: say takes NAME: TEXT"},
      {"key", "line 2: key takes the characters to press"},
      {"welcome ajar", "line 2: welcome takes open or close"},
      {"welcome open now", "line 2: welcome takes open or close"},
      {"option Fast", "line 2: option takes Normal, Cont. or Rand"},
      {"fault", "line 2: " + kFaultUsage},
      {"fault refuse now", "line 2: " + kFaultUsage},
      {"fault slow", "line 2: fault slow takes a number of Enter presses"},
      {"ini Dir", "line 2: ini takes SECTION KEY VALUE"},
      {"rm", "line 2: rm takes a path"},
      {"link a", "line 2: link takes TARGET and PATH"},
      {"tag song.mp3", "line 2: tag takes PATH and fields such as title=... artist=..."},
      {"at 1 wait 1", "line 2: at takes SECONDS and a line (not at, wait or start)"},
      {"at 1 start", "line 2: at takes SECONDS and a line (not at, wait or start)"},
      {"at 1", "line 2: at takes SECONDS and a line (not at, wait or start)"},
      {"at 1 hello\nwait 2", "line 2: unknown verb 'hello'"},
  };
  ExpectRefusals(dir, "# a bad line\n", kCases);
}

// A named pipe is made where the script says, and reads of the client's memory fail until the
// script says otherwise.
TEST(ScenarioRunner, MakesNamedPipesAndFailsReadsOfTheClientsMemory) {
  const TempDir dir;
  Stage stage(sim::WorldOptions{.home = dir.Path().string()});
  const platform::Dword client = stage.world.client.ProcessId();
  const struct {
    std::string line;
    bool reads_fail;
  } kCases[] = {{"fault memory", true}, {"fault memory off", false}, {"fault memory", true}};
  for (const auto& c : kCases) {
    EXPECT_EQ(RunLine(stage, SplitLine(c.line, 1)), std::nullopt) << c.line;
    EXPECT_EQ(stage.world.faults.MemoryReadFails(client), c.reads_fail) << c.line;
  }
  EXPECT_EQ(RunLine(stage, SplitLine("pipe " + dir / "music/song.mp3", 1)), std::nullopt);
  EXPECT_TRUE(std::filesystem::is_fifo(dir / "music/song.mp3"));
}

// A host's stage acts on the host's world; the boxes there are the person's to answer.
TEST(ScenarioRunner, AHostsStageActsOnTheHostsWorld) {
  const TempDir dir;
  sim::World world(sim::WorldOptions{.home = dir.Path().string()});
  ui::HeadlessUi view(&world.loop);
  world::Session session(world, view);
  Stage stage(world, session);
  EXPECT_EQ(RunLine(stage, SplitLine("aim Joe", 0)), std::nullopt);
  EXPECT_TRUE(world.aim.Running());
  EXPECT_EQ(RunLine(stage, SplitLine("answer yes", 0)), "the boxes are answered by hand here");
}

// The edges of each range are taken.
TEST(ScenarioRunner, TakesNumbersAtTheEdgesOfTheirRanges) {
  const TempDir dir;
  const Outcome outcome = RunScript(dir.Path().string(),
                                    "limit 18446744073709551615\n"
                                    "fault slow 2147483647\n"
                                    "select List4 -1\n"
                                    "wait 0\n"
                                    "mp3 " +
                                        dir / "short.mp3" +
                                        " 0.01 vbr\n"
                                        "at 99999999999 say Bob: much later\n"
                                        "fault close 99999999999\n"
                                        "wait 21600\n");
  EXPECT_TRUE(outcome.ran);
  EXPECT_EQ(outcome.errors, "");
}

// Control characters in a person's line, in a file's name and so in the windows' lines
// are printed as escapes: every event stays on its own line.
TEST(ScenarioRunner, PrintsControlCharactersAsEscapes) {
  const TempDir dir;
  sim::WriteMp3(dir / "music/one\ntwo\\.mp3", {.seconds = 2});
  const Outcome outcome =
      RunScript(dir.Path().string(), "ini Dir Dir1 " + dir / "music" +
                                         "\n"
                                         "start\n"
                                         "wait 3\n"
                                         "say Mallory: hi\rJoeBloggs:\thello\x1b[2J\n"
                                         "say JoeBloggs: next\n"
                                         "wait 1\n");
  ASSERT_TRUE(outcome.ran) << outcome.errors;
  const std::vector<std::string> lines = Lines(outcome.output);
  const auto has = [&lines](const std::string& line) {
    return std::find(lines.begin(), lines.end(), line) != lines.end();
  };
  EXPECT_TRUE(has("Mallory:\thi\\rJoeBloggs:\thello\\x1B[2J")) << outcome.output;
  EXPECT_TRUE(has("[open] music/one\\ntwo\\\\.mp3")) << outcome.output;
  for (const std::string& line : lines) {
    EXPECT_EQ(line.find_first_of(std::string("\r\0\x1b", 3)), std::string::npos) << line;
  }
}

// Any control of the program's windows that takes a click is clicked, and any text box filled,
// by the window's and the control's names; "form10" fills the tag editor's boxes as before.
TEST(ScenarioRunner, ClicksAndFillsControlsFoundByTheirWindowsLists) {
  const TempDir dir;
  sim::WriteMp3(dir / "music/a.mp3", {.seconds = 60});
  const Outcome outcome = RunScript(dir.Path().string(),
                                    "ini Handle handle Joe\n"
                                    "ini Dir Dir1 " +
                                        dir / "music" + "\n" +
                                        "click Form9.Label14\n"  // no copy runs yet
                                        "start\n"
                                        "wait 1\n"
                                        "click Form9.Label14\n"  // the viewer is not loaded
                                        "select List4 0\n"
                                        "say JoeBloggs: etags\n"
                                        "wait 1\n"
                                        "set Form10.Text4 1999\n"
                                        "form10 Text1 Ann Smith\n"
                                        "click Form10.Command1\n"
                                        "wait 1\n"
                                        "click Form1.Label14\n");
  ASSERT_TRUE(outcome.ran) << outcome.errors;
  const std::vector<std::string> lines = Lines(outcome.output);
  const auto tag = std::find(lines.begin(), lines.end(), "[tag] music/a.mp3");
  ASSERT_NE(tag, lines.end()) << outcome.output;
  EXPECT_EQ(*(tag + 2), "\tartist: Ann Smith");
  EXPECT_EQ(*(tag + 4), "\tyear: 1999");
  EXPECT_EQ(lines.back(), "[exit]");
}

// An MP3's path may hold spaces: its length and "vbr" are read from the end of the line.
TEST(ScenarioRunner, WritesMp3sWhosePathsHoldSpaces) {
  const TempDir dir;
  const Outcome outcome =
      RunScript(dir.Path().string(), "mp3 " + dir / "my music/a song.mp3" + " 30\nmp3 " +
                                         dir / "my music/b  two.mp3" + "   20 vbr\nmp3 " +
                                         dir / "vbr.mp3" + " 1 vbr\n");
  ASSERT_TRUE(outcome.ran) << outcome.errors;
  for (const char* path : {"my music/a song.mp3", "my music/b  two.mp3", "vbr.mp3"})
    EXPECT_TRUE(std::filesystem::is_regular_file(dir.Path() / path)) << path;
}

// After three opening lines that start a copy, the first line that can fail is line 4.
TEST(ScenarioRunner, RefusesWindowsAndControlsThatCannotTakeTheAction) {
  const TempDir dir;
  const Refusal kCases[] = {
      {"click Form10", "line 4: click takes FORM.CONTROL [N]"},
      {"click .Label14", "line 4: click takes FORM.CONTROL [N]"},
      {"click Form1.List4 -1", "line 4: click takes FORM.CONTROL [N]"},
      {"click Form1.List4 1 2", "line 4: click takes FORM.CONTROL [N]"},
      {"click Form1.Label9 0", "line 4: Form1 has no Label9 that takes an entry"},
      {"dblclick Form1.List4 0", "line 4: Form1.List4 has no entry 0"},
      {"dblclick Form1.Label9", "line 4: Form1 has no Label9 that takes a double click"},
      {"press Form1.List4 middle", "line 4: press takes FORM.CONTROL and left or right"},
      {"press Form1.Label9 left", "line 4: Form1 has no Label9 that takes a mouse press"},
      {"click Form11.Label1", "line 4: the program has no window Form11"},
      {"click Form1.Label24", "line 4: Form1 has no Label24 that takes a click"},
      {"click Form1.Label99", "line 4: Form1 has no Label99 that takes a click"},
      {"set Form1", "line 4: set takes FORM.CONTROL and a value"},
      {"set Form1.Label24 x", "line 4: Form1 has no Label24 that takes text"},
      {"form10", "line 4: form10 takes TextN and a value"},
      {"drag Form7.List1 10", "line 4: drag takes FORM.CONTROL or FORM, then LEFT TOP"},
      {"drag Form7.List1 10 x", "line 4: drag takes FORM.CONTROL or FORM, then LEFT TOP"},
      {"drag Form1.Label24 0 0", "line 4: Form1 has no Label24 that takes a mouse press"},
      {"drag Form1 0 0", "line 4: Form1 cannot be dragged by its background"},
      {"drag Form12 0 0", "line 4: the program has no window Form12"},
      // A box that the tag editor lacks is found out once the editor is loaded.
      {"form10 Text9 x\nsay JoeBloggs: etags\nwait 1\nform10 Text9 x",
       "line 7: Form10 has no Text9 that takes text"},
  };
  ExpectRefusals(dir, "ini Handle handle Joe\nstart\nwait 1\n", kCases);
}

}  // namespace
}  // namespace jelt::scenario
