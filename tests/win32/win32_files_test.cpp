#include "win32/win32_files.h"

#include <gtest/gtest.h>
#include <windows.h>

#include <filesystem>
#include <string>
#include <vector>

#include "contracts/files_contract.h"
#include "contracts/path_rules_cases.h"
#include "support/temp_dir.h"
#include "win32/wide_text.h"

namespace jelt::win32 {
namespace {

struct Win32World {
  Win32Files files;

  // A named pipe's client end is Windows' nearest to a Unix named pipe in a directory.
  static std::string Special(const test::TempDir& dir, const std::string& name) {
    return dir.Fifo(name);
  }
  static void Hide(const std::string& path) {
    SetFileAttributesW(Widen(path).value().c_str(), FILE_ATTRIBUTE_HIDDEN);
  }
  static bool HardLink(const std::string& target, const std::string& link) {
    return CreateHardLinkW(Widen(link).value().c_str(), Widen(target).value().c_str(), nullptr);
  }
  // Windows 10 makes links without the administrator's rights once developer mode is on;
  // Wine 8 says it made one and makes none, so a link counts only once it is there.
  static bool SymbolicLink(const std::string& target, const std::string& link, bool directory) {
    const std::wstring wide_link = Widen(link).value();
    const DWORD flags = SYMBOLIC_LINK_FLAG_ALLOW_UNPRIVILEGED_CREATE |
                        (directory ? SYMBOLIC_LINK_FLAG_DIRECTORY : 0);
    if (!CreateSymbolicLinkW(wide_link.c_str(), Widen(target).value().c_str(), flags)) {
      return false;
    }
    const DWORD attributes = GetFileAttributesW(wide_link.c_str());
    return attributes != INVALID_FILE_ATTRIBUTES &&
           (attributes & FILE_ATTRIBUTE_REPARSE_POINT) != 0;
  }
  static constexpr const char* kNoLinks =
      "no symbolic link can be made here: Windows without developer mode or the "
      "administrator's rights refuses, and Wine 8 reports one made and makes none";
};

}  // namespace
}  // namespace jelt::win32

namespace jelt::test {
INSTANTIATE_TYPED_TEST_SUITE_P(Win32, FilesContract, win32::Win32World);
}  // namespace jelt::test

namespace jelt::win32 {
namespace {

// A name that Windows keeps for a device ("nul", "com1", whatever the extension) stands for
// the device in every directory, so a song of that name is neither opened nor replaced.
TEST(Win32Files, DeviceNamesAreNeverOpenedNorReplaced) {
  const test::TempDir dir;
  Win32Files files;
  for (const char* name : {"nul.mp3", "NUL", "com1.mp3", "con.mp3", "aux.ini"}) {
    const std::string path = dir / name;
    EXPECT_EQ(files.OpenForReading(path), nullptr) << name;
    EXPECT_EQ(files.OpenForWriting(path), nullptr) << name;
    EXPECT_EQ(files.StartReplacing(path), nullptr) << name;
    EXPECT_NE(files.KindOf(path), platform::PathKind::kRegularFile) << name;
    EXPECT_EQ(files.Wipe(path, [](platform::OpenFile&, std::uint64_t) { return true; }),
              platform::WipeResult::kNotDeleted)
        << name;
  }
}

// Names reach the file system as UTF-16, whatever the process's code page holds; text
// that is not UTF-8 names nothing rather than another file.
TEST(Win32Files, NamesKeepEveryCharacter) {
  const test::TempDir dir;
  Win32Files files;
  const std::string base = dir.Path().string() + "\\";
  const std::vector<std::string> names = {"caf\xC3\xA9.mp3", "\xE2\x80\xB9\xC2\xB7\xE2\x80\xBA.mp3",
                                          "\xE6\x97\xA5\xE6\x9C\xAC.mp3", "\xF0\x9F\x8E\xB5.mp3"};
  for (const std::string& name : names) {
    ASSERT_TRUE(platform::ReplaceWholeFile(files, base + name, name)) << name;
    EXPECT_EQ(platform::ReadWholeFile(files, base + name), name) << name;
  }
  std::vector<std::string> listed = files.ListFiles(dir.Path().string()).value();
  std::sort(listed.begin(), listed.end());
  std::vector<std::string> expected = names;
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(listed, expected);
  for (const std::string& bad : {std::string("caf\xE9.mp3"), std::string("a\0b", 3)}) {
    EXPECT_EQ(files.OpenForReading(base + bad), nullptr);
    EXPECT_EQ(files.StartReplacing(base + bad), nullptr);
    EXPECT_EQ(files.KindOf(base + bad), platform::PathKind::kNothing);
  }
}

TEST(Win32Files, SpellsPathsAsWindowsDoes) {
  test::ExpectPathRules(Win32Files().Paths(), &test::PathCase::on_windows);
}

// A drive list shows "c:" for the drive whose root is "C:\", and the directory chooser finds
// the current directory on exactly one of them.
TEST(Win32Files, NamesDrivesAsADriveListShowsThem) {
  Win32Files files;
  const std::vector<platform::Drive> drives = files.Drives();
  ASSERT_FALSE(drives.empty());
  const std::string current = files.CurrentDirectory();
  int holding_current = 0;
  for (const platform::Drive& drive : drives) {
    ASSERT_EQ(drive.root.size(), 3u) << drive.root;
    EXPECT_EQ(drive.root.substr(1), ":\\");
    EXPECT_EQ(drive.name, std::string(1, static_cast<char>(drive.root[0] - 'A' + 'a')) + ":");
    EXPECT_TRUE(files.Paths().IsRoot(drive.root)) << drive.root;
    if (files.Paths().IsWithin(current, drive.root)) ++holding_current;
  }
  EXPECT_EQ(holding_current, 1) << current;
}

}  // namespace
}  // namespace jelt::win32
