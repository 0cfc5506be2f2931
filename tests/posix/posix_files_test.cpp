#include "posix/posix_files.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include "contracts/files_contract.h"
#include "contracts/path_rules_cases.h"
#include "support/temp_dir.h"

namespace jelt::posix {
namespace {

struct PosixWorld {
  PosixFiles files;

  static std::string Special(const test::TempDir& dir, const std::string& name) {
    return dir.Fifo(name);
  }
  // A leading dot hides a file, and the name is all there is to it.
  static void Hide(const std::string&) {}
  static bool HardLink(const std::string& target, const std::string& link) {
    std::error_code error;
    std::filesystem::create_hard_link(target, link, error);
    return !error;
  }
  static bool SymbolicLink(const std::string& target, const std::string& link, bool directory) {
    std::error_code error;
    if (directory) {
      std::filesystem::create_directory_symlink(target, link, error);
    } else {
      std::filesystem::create_symlink(target, link, error);
    }
    return !error;
  }
  static constexpr const char* kNoLinks = "this file system makes no symbolic links";
};

}  // namespace
}  // namespace jelt::posix

namespace jelt::test {
INSTANTIATE_TYPED_TEST_SUITE_P(Posix, FilesContract, posix::PosixWorld);
}  // namespace jelt::test

namespace jelt::posix {
namespace {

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

TEST(PosixFiles, SpellsPathsAsLinuxDoes) {
  test::ExpectPathRules(PosixFiles().Paths(), &test::PathCase::on_linux);
}

TEST(PosixFiles, TheDrivesBeginWithTheRoot) {
  const std::vector<platform::Drive> drives = PosixFiles().Drives();
  ASSERT_FALSE(drives.empty());
  EXPECT_EQ(drives.front().root, "/");
  EXPECT_EQ(drives.front().name, "/");
}

}  // namespace
}  // namespace jelt::posix
