#include "posix/posix_files.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "support/temp_dir.h"

namespace jelt::posix {
namespace {

using platform::PathKind;

// Nothing but a regular file is opened, and a named pipe is refused without waiting for
// its other end. Writing never follows a link.
TEST(PosixFiles, OpensOnlyRegularFilesAndWritesNoLinksTarget) {
  struct Case {
    const char* what;
    std::function<std::string(const test::TempDir& dir)> make;
    bool reads;
    bool writes;
  };
  const std::vector<Case> cases = {
      {"a regular file", [](const test::TempDir& dir) { return dir.Write("song.mp3", "x"); }, true,
       true},
      {"a link to a regular file",
       [](const test::TempDir& dir) {
         std::filesystem::create_symlink(dir.Write("song.mp3", "x"), dir / "link.mp3");
         return dir / "link.mp3";
       },
       true, false},
      {"a named pipe", [](const test::TempDir& dir) { return dir.Fifo("pipe.mp3"); }, false, false},
      {"a link to a named pipe",
       [](const test::TempDir& dir) {
         std::filesystem::create_symlink(dir.Fifo("pipe.mp3"), dir / "link.mp3");
         return dir / "link.mp3";
       },
       false, false},
      {"a directory",
       [](const test::TempDir& dir) {
         std::filesystem::create_directory(dir / "folder.mp3");
         return dir / "folder.mp3";
       },
       false, false},
      {"nothing", [](const test::TempDir& dir) { return dir / "missing.mp3"; }, false, false},
  };
  PosixFiles disk;
  for (const Case& c : cases) {
    const test::TempDir dir;
    const std::string path = c.make(dir);
    EXPECT_EQ(disk.OpenForReading(path) != nullptr, c.reads) << c.what;
    EXPECT_EQ(disk.OpenForWriting(path) != nullptr, c.writes) << c.what;
  }
}

// A read that reaches the end of the file comes back short, not failed.
TEST(PosixFiles, ReadsComeShortOnlyAtTheEnd) {
  const test::TempDir dir;
  const std::string path = dir.Write("six.bin", "abcdef");
  PosixFiles disk;
  const std::unique_ptr<platform::OpenFile> file = disk.OpenForReading(path);
  ASSERT_NE(file, nullptr);
  EXPECT_EQ(file->Length(), 6u);
  const struct {
    std::uint64_t offset;
    std::string got;
  } cases[] = {{0, "abcd"}, {2, "cdef"}, {4, "ef"}, {6, ""}, {100, ""}};
  for (const auto& c : cases) {
    std::array<char, 4> buffer{};
    EXPECT_EQ(file->ReadAt(c.offset, buffer), c.got.size()) << c.offset;
    EXPECT_EQ(std::string(buffer.data(), c.got.size()), c.got) << c.offset;
  }
  EXPECT_FALSE(file->WriteAt(0, std::string("x")));
  EXPECT_TRUE(file->Close());
  std::array<char, 1> after_close{};
  EXPECT_FALSE(file->ReadAt(0, after_close).has_value());
}

// What a path names is told with links followed, and a listing holds the regular files
// that way too, hidden ones among them.
TEST(PosixFiles, TellsWhatAPathNamesAndListsRegularFiles) {
  const test::TempDir dir;
  const std::string song = dir.Write("music/song.mp3", "x");
  dir.Write("music/.hidden.mp3", "x");
  std::filesystem::create_symlink(song, dir / "music/link.mp3");
  std::filesystem::create_symlink(dir / "gone.mp3", dir / "music/dangling.mp3");
  std::filesystem::create_directory(dir / "music/folder.mp3");
  std::filesystem::create_directory_symlink(dir / "music/folder.mp3", dir / "music/dirlink.mp3");
  const std::string pipe = dir.Fifo("music/pipe.mp3");
  const struct {
    std::string path;
    PathKind kind;
  } cases[] = {
      {song, PathKind::kRegularFile},
      {dir / "music/link.mp3", PathKind::kRegularFile},
      {dir / "music/dangling.mp3", PathKind::kNothing},
      {dir / "music/dirlink.mp3", PathKind::kDirectory},
      {pipe, PathKind::kOther},
      {dir / "music/missing.mp3", PathKind::kNothing},
  };
  PosixFiles disk;
  for (const auto& c : cases)
    EXPECT_EQ(disk.KindOf(c.path), c.kind) << c.path;

  std::optional<std::vector<std::string>> names = disk.ListFiles(dir / "music");
  ASSERT_TRUE(names.has_value());
  std::sort(names->begin(), names->end());
  EXPECT_EQ(*names, (std::vector<std::string>{".hidden.mp3", "link.mp3", "song.mp3"}));
  EXPECT_FALSE(disk.ListFiles(dir / "missing").has_value());
  EXPECT_FALSE(disk.ListFiles(song).has_value());
}

// The drive list's entries: the mount points of block devices only, with spaces and the
// like as the kernel escapes them undone.
TEST(PosixFiles, ReadsTheMountPointsOfBlockDevices) {
  const std::string kMounts =
      "/dev/sda1 / ext4 rw,relatime 0 0\n"
      "proc /proc proc rw 0 0\n"
      "tmpfs /run tmpfs rw 0 0\n"
      "/dev/sdb1 /media/My\\040Music vfat rw 0 0\n"
      "/dev/sdc1 /mnt/a\\134b ext4 rw 0 0\n"
      "broken line\n"
      "/dev/loop0";
  EXPECT_EQ(ParseMountPoints(kMounts),
            (std::vector<std::string>{"/", "/media/My Music", "/mnt/a\\b"}));
}

// Walking the directory list sees directories only, links to them included; the drives
// begin with the root.
TEST(PosixFiles, ListsDirectoriesAndTheRootDrive) {
  const test::TempDir dir;
  std::filesystem::create_directories(dir.Path() / "rock");
  std::filesystem::create_directories(dir.Path() / "jazz");
  dir.Write("song.mp3", "x");
  std::filesystem::create_directory_symlink(dir.Path() / "rock", dir.Path() / "linked");
  PosixFiles files;
  std::vector<std::string> names = files.ListDirectories(dir.Path().string()).value();
  std::sort(names.begin(), names.end());
  EXPECT_EQ(names, (std::vector<std::string>{"jazz", "linked", "rock"}));
  EXPECT_FALSE(files.ListDirectories((dir.Path() / "missing").string()).has_value());
  const std::vector<platform::Drive> drives = files.Drives();
  ASSERT_FALSE(drives.empty());
  EXPECT_EQ(drives.front().root, "/");
  EXPECT_TRUE(drives.front().has_medium);
}

}  // namespace
}  // namespace jelt::posix
