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
#include "ui/headless_ui.h"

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

TEST(WindowUtilsTest, CentreFormPlacesTheMiddleAboveTheCentre) {
  ui::HeadlessUi ui;
  platform::Form form("Form1");
  form.Resize(3435, 1843);
  CentreForm(ui, form);
  EXPECT_EQ(form.Left(), 15360 / 2 - 3435 / 2);
  EXPECT_EQ(form.Top(), static_cast<int>(11520 * 0.85 / 2 - 1843 / 2.0));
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
