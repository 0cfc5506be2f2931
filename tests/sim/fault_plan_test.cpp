#include "sim/fault_plan.h"

#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/random.h"
#include "support/bare_desktop.h"

namespace jelt::sim {
namespace {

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
