// The explorer's checks on scripts of the tests' own, and its draws.
#include "explore.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "drawn_world.h"

namespace jelt::scenario {
namespace {

using ::testing::HasSubstr;

// A world with one song, the program started and the room read once.
std::vector<std::string> Opening() {
  return {"mp3 music/a.mp3 30", "ini Handle handle Joe", "ini Dir Dir1 music", "start", "wait 5"};
}

DrawnWorld World(std::set<int> member_rows, const std::vector<std::string>& steps) {
  DrawnWorld world{std::move(member_rows), Opening()};
  world.lines.insert(world.lines.end(), steps.begin(), steps.end());
  world.lines.push_back("wait 5");
  return world;
}

TEST(ExploreTest, AcceptsARunThatKeepsEveryInvariant) {
  // "time?" is row 8, "stats" row 15; other people say "stats" in vain, and the member's
  // lines said while the welcome window is closed are nobody's.
  const DrawnWorld world =
      World({8}, {"say JoeBloggs: time?", "wait 2", "say Bob: stats", "say JOEBLOGGS: stats",
                  "wait 60", "welcome close", "say JoeBloggs: time?", "wait 60", "welcome open"});
  EXPECT_EQ(CheckWorld(world), std::vector<std::string>{});
}

struct BrokenCase {
  const char* what;
  std::set<int> member_rows;
  std::vector<std::string> steps;
  const char* broken;
};

// Each run breaks one invariant, and the verdict names it.
TEST(ExploreTest, NamesTheInvariantThatARunBroke) {
  const std::vector<BrokenCase> cases = {
      {"a row of the others' half ran", {}, {"say JoeBloggs: time?"}, "row 8 (time?) ran"},
      // The member's line reaches a transcript that the program is no longer there to read.
      {"a line of the member's was not obeyed",
       {8},
       {"say JoeBloggs: end", "wait 2", "say JoeBloggs: time?"},
       "row 2 (end) ran"},
      {"a file changed after the start", {}, {"rm music/a.mp3"}, "music/a.mp3 is gone"},
      {"a line that cannot be carried out",
       {},
       {"click Nowhere.Button"},
       "line 6: the program has no window"},
  };
  for (const BrokenCase& c : cases) {
    const std::vector<std::string> broken = CheckWorld(World(c.member_rows, c.steps));
    ASSERT_FALSE(broken.empty()) << c.what;
    EXPECT_THAT(broken.front(), HasSubstr(c.broken)) << c.what;
  }
}

TEST(ExploreTest, ASeedAlwaysDrawsTheSameWorlds) {
  platform::Random first(7), second(7), other(8);
  for (int i = 0; i < 20; ++i) {
    const DrawnWorld drawn = DrawWorld(first, "JoeBloggs");
    EXPECT_EQ(drawn.Script(), DrawWorld(second, "JoeBloggs").Script());
    EXPECT_NE(drawn.Script(), DrawWorld(other, "JoeBloggs").Script());
  }
}

}  // namespace
}  // namespace jelt::scenario
