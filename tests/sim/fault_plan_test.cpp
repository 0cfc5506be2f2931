#include "sim/fault_plan.h"

#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/random.h"
#include "support/bare_desktop.h"

namespace jelt::sim {
namespace {

// Each answer of a point of failure, as "y" or "n".
std::string Answers(int asks, const std::function<bool()>& point) {
  std::string answers;
  for (int i = 0; i < asks; ++i)
    answers += point() ? 'y' : 'n';
  return answers;
}

TEST(FaultPlanTest, EnterPressesAreIgnoredAsTheScriptSays) {
  test::BareDesktop world;
  FaultPlan& plan = world.faults;
  const auto presses = [&](int n) { return Answers(n, [&] { return plan.EnterPressIgnored(); }); };
  EXPECT_EQ(presses(2), "nn");
  plan.IgnoreEnterPresses(2);
  EXPECT_EQ(presses(3), "yyn");
  // Refusing lines leaves the count of presses to ignore as it was.
  plan.IgnoreEnterPresses(1);
  plan.RefuseLines(true);
  EXPECT_EQ(presses(3), "yyy");
  plan.RefuseLines(false);
  EXPECT_EQ(presses(2), "yn");
}

TEST(FaultPlanTest, APlannedCloseWakesTheClientToAskAtItsMoment) {
  test::BareDesktop world;
  FaultPlan& plan = world.faults;
  std::vector<std::string> asked;
  plan.SetClientWaker([&] {
    asked.push_back(std::to_string(static_cast<int>(world.loop.Now() * 1000)) + " " +
                    (plan.ClientClosesNow() ? "closes" : "stays"));
  });
  plan.CloseClient();
  plan.CloseClientAt(world.loop.Now() + 1.5);
  EXPECT_EQ(asked, std::vector<std::string>{"0 closes"});
  world.Wait(2);
  EXPECT_EQ(asked, (std::vector<std::string>{"0 closes", "1500 closes"}));
  EXPECT_FALSE(plan.ClientClosesNow());  // each close is answered once
}

TEST(FaultPlanTest, DrawnFaultsFollowTheSeedAndTheOdds) {
  const auto draws = [](std::uint64_t seed, const FaultOdds& odds) {
    test::BareDesktop world;
    platform::Random random(seed);
    world.faults.DrawFrom(random, odds);
    return Answers(16, [&] { return world.faults.EnterPressIgnored(); }) + "|" +
           Answers(16, [&] { return world.faults.MemoryReadFails(0x418); }) + "|" +
           Answers(16, [&] { return world.faults.ClientClosesNow(); });
  };
  const FaultOdds half{0.5, 0.5, 0.5};
  EXPECT_EQ(draws(7, half), draws(7, half));
  EXPECT_NE(draws(7, half), draws(8, half));
  EXPECT_EQ(draws(7, {0, 1, 0}), "nnnnnnnnnnnnnnnn|yyyyyyyyyyyyyyyy|nnnnnnnnnnnnnnnn");
  const std::string some = draws(7, half);
  EXPECT_NE(some.find('y'), std::string::npos);
  EXPECT_NE(some.find('n'), std::string::npos);
}

// A file is the one the script named however the program names it; its opens and its
// writes fail apart, and until the script says otherwise.
TEST(FaultPlanTest, FileOpensAndWritesFailForTheFilesNamed) {
  test::BareDesktop world;
  FaultPlan& plan = world.faults;
  const std::string here = std::filesystem::current_path().string();
  plan.FailFileOpens("music/./a.mp3", true);
  plan.FailFileWrites(here + "/music/b.mp3", true);
  EXPECT_TRUE(plan.FileOpenFails("music/a.mp3"));
  EXPECT_TRUE(plan.FileOpenFails(here + "/music/x/../a.mp3"));
  EXPECT_FALSE(plan.FileWriteFails("music/a.mp3"));
  EXPECT_FALSE(plan.FileOpenFails("music/b.mp3"));
  EXPECT_TRUE(plan.FileWriteFails("music/b.mp3"));
  plan.FailFileOpens("music/a.mp3", false);
  EXPECT_FALSE(plan.FileOpenFails("music/a.mp3"));

  platform::Random random(7);
  plan.DrawFrom(random, FaultOdds{.file_open_fails = 1});
  EXPECT_TRUE(plan.FileOpenFails("anything.mp3"));
  EXPECT_FALSE(plan.FileWriteFails("anything.mp3"));
}

}  // namespace
}  // namespace jelt::sim
