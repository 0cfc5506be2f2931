#include "aolwin/window_utils.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "posix/posix_files.h"
#include "support/temp_dir.h"
#include "ui/headless/headless_ui.h"

namespace jelt::aolwin {
namespace {

using platform::WipeResult;

std::vector<std::string> NamesIn(const std::filesystem::path& directory) {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(directory)) {
    names.push_back(entry.path().filename().string());
  }
  std::sort(names.begin(), names.end());
  return names;
}

// A descriptor kept open on the file lets the test read what the wipe left on the disk
// after the name is gone.
TEST(WipeFileTest, OverwritesEveryBlockAndOneMoreThenDeletes) {
  const std::pair<std::size_t, std::size_t> sizes[] = {{0, 4096}, {10000, 12288}, {4096, 8192}};
  posix::PosixFiles disk;
  for (const auto& [before, after] : sizes) {
    const test::TempDir dir;
    const std::string song = dir.Write("music/song.mp3", std::string(before, 'a'));
    const int fd = ::open(song.c_str(), O_RDONLY);
    ASSERT_GE(fd, 0);
    EXPECT_EQ(WipeFile(disk, song), WipeResult::kWiped) << before;
    EXPECT_EQ(NamesIn(dir.Path() / "music"), std::vector<std::string>{}) << before;
    std::string left(after + 1, '?');
    EXPECT_EQ(::pread(fd, left.data(), left.size(), 0), static_cast<ssize_t>(after)) << before;
    left.resize(after);
    EXPECT_EQ(left, std::string(after, ' ')) << before;
    ::close(fd);
  }
}

// Only a regular file with no other name is overwritten, and only when its name can go.
// Whatever else the path names, the song kept elsewhere keeps its contents.
TEST(WipeFileTest, OverwritesNothingThatWouldOutliveTheDeletion) {
  struct Case {
    const char* what;
    std::function<std::string(const test::TempDir& dir, int keep_fd)> make;
    WipeResult result;
    std::vector<std::string> left;  // in the music directory
  };
  const std::string kKept(5000, 'k');
  const std::vector<Case> cases = {
      {"nothing there",
       [](const test::TempDir& dir, int) { return dir / "music/missing.mp3"; },
       WipeResult::kNotDeleted,
       {}},
      {"a directory",
       [](const test::TempDir& dir, int) {
         std::filesystem::create_directory(dir / "music/folder.mp3");
         return dir / "music/folder.mp3";
       },
       WipeResult::kNotDeleted,
       {"folder.mp3"}},
      {"a named pipe",
       [](const test::TempDir& dir, int) { return dir.Fifo("music/pipe.mp3"); },
       WipeResult::kNotDeleted,
       {"pipe.mp3"}},
      {"a link to the song",
       [](const test::TempDir& dir, int) {
         std::filesystem::create_symlink(dir / "elsewhere/keep.mp3", dir / "music/link.mp3");
         return dir / "music/link.mp3";
       },
       WipeResult::kRemoved,
       {}},
      {"a link to nothing",
       [](const test::TempDir& dir, int) {
         std::filesystem::create_symlink(dir / "elsewhere/gone.mp3", dir / "music/link.mp3");
         return dir / "music/link.mp3";
       },
       WipeResult::kRemoved,
       {}},
      {"a second name of the song",
       [](const test::TempDir& dir, int) {
         std::filesystem::create_hard_link(dir / "elsewhere/keep.mp3", dir / "music/same.mp3");
         return dir / "music/same.mp3";
       },
       WipeResult::kRemoved,
       {}},
      // The kernel's names for open files can be neither renamed nor removed, even by root:
      // a name that cannot go, which a test cannot get from permissions.
      {"a name that cannot be removed",
       [](const test::TempDir&, int keep_fd) { return "/proc/self/fd/" + std::to_string(keep_fd); },
       WipeResult::kNotDeleted,
       {}},
  };
  posix::PosixFiles disk;
  for (const Case& c : cases) {
    const test::TempDir dir;
    std::filesystem::create_directory(dir.Path() / "music");
    const std::string keep = dir.Write("elsewhere/keep.mp3", kKept);
    const int keep_fd = ::open(keep.c_str(), O_RDONLY);
    ASSERT_GE(keep_fd, 0);
    EXPECT_EQ(WipeFile(disk, c.make(dir, keep_fd)), c.result) << c.what;
    ::close(keep_fd);
    EXPECT_EQ(NamesIn(dir.Path() / "music"), c.left) << c.what;
    EXPECT_EQ(test::TempDir::Read(keep), kKept) << c.what;
  }
}

TEST(WindowUtilsTest, CentreFormPlacesTheMiddleAboveTheCentreOfAnyScreen) {
  const struct {
    platform::ScreenSize screen;
    int left, top;
  } kCases[] = {
      {{1024 * 15, 768 * 15}, 5963, 3974},
      {{800 * 15, 600 * 15}, 4283, 2903},
  };
  for (const auto& c : kCases) {
    ui::HeadlessUi ui(nullptr, c.screen);
    platform::Form form("Form1");
    form.Resize(3435, 1843);
    CentreForm(ui, form);
    EXPECT_EQ(form.Left(), c.left) << c.screen.width_twips;
    EXPECT_EQ(form.Top(), c.top) << c.screen.width_twips;
  }
}

// A loop that only counts the passes it is asked for: KeepOnScreen makes one before each
// step of its glide.
class PassCounter final : public platform::EventLoop {
 public:
  double Now() const override { return 0; }
  void Post(Task) override {}
  TaskId ScheduleAt(double, Task) override { return 0; }
  void Cancel(TaskId) override {}
  void DoEvents() override { ++passes; }
  void WaitUntil(double) override {}
  void SleepUntil(double) override {}
  void RunUntil(const std::function<bool()>&) override {}
  void QuitLoops() override {}

  int passes = 0;
};

TEST(WindowUtilsTest, KeepOnScreenGlidesBackOntoTheScreenAndAgainstANearEdge) {
  constexpr platform::ScreenSize kScreen{1024 * 15, 768 * 15};  // 15360 x 11520
  // A window of 3435 x 1843 there stands against the right edge at 11925, the bottom at 9677.
  const struct {
    const char* what;
    platform::ScreenSize screen;
    int left, top;  // where the person let go
    int end_left, end_top;
    int steps;
  } kCases[] = {
      {"well inside", kScreen, 450, 3000, 450, 3000, 0},
      {"a little off the left", kScreen, -35, 3000, 0, 3000, 4},
      {"near the left", kScreen, 300, 3000, 0, 3000, 30},
      {"on the left edge", kScreen, 0, 3000, 0, 3000, 0},
      {"off the left and the top", kScreen, -15, -25, 0, 0, 5},
      {"near the right", kScreen, 11600, 3000, 11925, 3000, 33},
      {"off the right", kScreen, 12000, 3000, 11925, 3000, 8},
      {"off the bottom", kScreen, 3000, 9700, 3000, 9677, 3},
      {"near the bottom", kScreen, 3000, 9300, 3000, 9677, 38},
      {"near the top and right", kScreen, 11900, 100, 11925, 0, 13},
      // Less than 400 twips narrower than the screen: to Left 0 first, then to the right.
      {"a narrow screen", {3735, 11520}, 100, 3000, 300, 3000, 40},
      // Wider than the screen: the left edge stays off it, and the glide ends.
      {"a screen narrower than the window", {3000, 11520}, 0, 3000, -435, 3000, 44},
  };
  for (const auto& c : kCases) {
    ui::HeadlessUi ui(nullptr, c.screen);
    PassCounter loop;
    platform::Form form("Form5");
    form.Resize(3435, 1843);
    form.Move(c.left, c.top);
    KeepOnScreen(ui, loop, form);
    EXPECT_EQ(form.Left(), c.end_left) << c.what;
    EXPECT_EQ(form.Top(), c.end_top) << c.what;
    EXPECT_EQ(loop.passes, c.steps) << c.what;
  }
}

// However many steps it takes, the view is told the window's new place once.
TEST(WindowUtilsTest, KeepOnScreenTellsTheEndOfItsGlideOnce) {
  ui::HeadlessUi ui;
  std::vector<std::string> events;
  ui.on_event = [&events](const std::string& event) { events.push_back(event); };
  PassCounter loop;
  platform::Form form("Form5");
  form.Resize(2250, 390);
  ui.FormLoaded(form);
  form.Move(200, 3000);
  KeepOnScreen(ui, loop, form);
  EXPECT_EQ(events, (std::vector<std::string>{"[form5] at 200 3000 2250 390",
                                              "[form5] at 0 3000 2250 390"}));
}

TEST(WindowUtilsTest, RandomNumberRunsFromOneToN) {
  platform::Random random(3);
  bool seen[4] = {};
  for (int i = 0; i < 100; ++i) {
    const int n = RandomNumber(random, 3);
    ASSERT_GE(n, 1);
    ASSERT_LE(n, 3);
    seen[n] = true;
  }
  EXPECT_TRUE(seen[1] && seen[2] && seen[3]);
  EXPECT_EQ(RandomNumber(random, 1), 1);
}

}  // namespace
}  // namespace jelt::aolwin
