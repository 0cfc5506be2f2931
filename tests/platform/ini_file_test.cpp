/*
 * Tests reading and writing settings files in the Windows profile format on the real disk. It
 * covers GetProfileString and WriteProfileString, the ReadIniValue and WriteIniValue helpers with
 * their key-case and code-page rules, and the IniProfileStore kept in one file. Shared case tables
 * drive the plain reading and writing rules. The other tests cover cutting to a buffer size,
 * refused names, places where no file can be written, interrupted writes, permissions, links and
 * named pipes. Each test works in its own temporary directory and compares files byte for byte,
 * with CRLF line ends.
 */
#include "platform/ini_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "contracts/ini_cases.h"
#include "platform/ini_profile_store.h"
#include "platform/whole_file.h"
#include "posix/posix_files.h"
#include "support/faulty_files.h"
#include "support/temp_dir.h"

namespace jelt::platform {
namespace {

using test::TempDir;

// The disk holds no state of its own, so the tests share one.
posix::PosixFiles disk;

// A buffer size used wherever a value is not meant to be cut.
constexpr std::size_t kRoomy = test::kRoomyBuffer;

// Names come in the order the directory iterator gives them. The callers expect a single entry, so
// that order never matters.
std::vector<std::string> FileNamesIn(const std::filesystem::path& directory) {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(directory)) {
    names.push_back(entry.path().filename().string());
  }
  return names;
}

// The cases that Windows' own profile functions are held to as well, under Wine.
TEST(GetProfileString, ReadsByTheFormatsRules) {
  const TempDir dir;
  for (const test::IniReadCase& c : test::IniReadCases()) {
    // The file is removed before each case. A case with no file text then reads a missing file
    // rather than the previous case's file.
    const std::string path = dir / "read.ini";
    std::filesystem::remove(path);
    if (c.file) dir.Write("read.ini", *c.file);
    EXPECT_EQ(GetProfileString(disk, path, c.section, c.key, c.default_value, c.buffer), c.expected)
        << c.what;
  }
}

TEST(GetProfileString, CutsToTheBufferAndFallsBackToTheDefault) {
  const TempDir dir;
  const std::string path = dir.Write("cut.ini", "[S]\r\nk=abcdef\r\nq=\"abcdef\"\r\n");
  // A buffer of n keeps at most n - 1 characters. So 7 keeps all six of abcdef, 4 keeps abc, and 1
  // and 0 keep nothing.
  EXPECT_EQ(GetProfileString(disk, path, "S", "k", "", 7), "abcdef");
  EXPECT_EQ(GetProfileString(disk, path, "S", "k", "", 4), "abc");
  // The quotes around q's value are gone before the cut, so it cuts to the same abc as the bare
  // value.
  EXPECT_EQ(GetProfileString(disk, path, "S", "q", "", 4), "abc");
  EXPECT_EQ(GetProfileString(disk, path, "S", "k", "", 1), "");
  EXPECT_EQ(GetProfileString(disk, path, "S", "k", "", 0), "");
  // A default loses its trailing blanks and tabs, and it is cut to the buffer like a found value.
  EXPECT_EQ(GetProfileString(disk, path, "S", "none", "def  \t", kRoomy), "def");
  EXPECT_EQ(GetProfileString(disk, path, "S", "none", "default", 4), "def");
  EXPECT_EQ(GetProfileString(disk, dir / "absent.ini", "S", "k", "def", kRoomy), "def");
}

// 749 characters come back whole and the 750th is dropped, which caps what ReadIniValue returns.
TEST(ReadIniValue, KeepsAValueOf749CharactersWholeAndCutsALongerOne) {
  const TempDir dir;
  const std::string exact(749, 'x');
  const std::string longer = std::string(749, 'y') + "z";
  const std::string path =
      dir.Write("jelt.ini", "[S]\r\nexact=" + exact + "\r\nlonger=" + longer + "\r\n");
  EXPECT_EQ(ReadIniValue(disk, "S", "exact", path), exact);
  EXPECT_EQ(ReadIniValue(disk, "S", "longer", path), std::string(749, 'y'));
}

TEST(WriteProfileString, ChangesTheFileAsLittleAsItCan) {
  const TempDir dir;
  for (const test::IniWriteCase& c : test::IniWriteCases()) {
    const std::string path = dir / "write.ini";
    std::filesystem::remove(path);
    if (!c.before.empty()) dir.Write("write.ini", c.before);
    EXPECT_TRUE(WriteProfileString(disk, path, c.section, c.key, c.value)) << c.what;
    EXPECT_EQ(TempDir::Read(path), c.after) << c.what;
  }
}

TEST(WriteProfileString, RefusesNamesThatCouldNotBeReadBack) {
  // Each name here would read back differently or not at all. They are an empty or blank key, a
  // key holding = or a line break, a key that looks like a section header or a comment, and a
  // section name holding a line break.
  const std::vector<std::pair<std::string, std::string>> names = {
      {"S", ""},   {"S", "  "},   {"S", "a=b"},    {"S", "[k]"},
      {"S", ";k"}, {"S", "a\nb"}, {"a\r\nb", "k"},
  };
  const TempDir dir;
  const std::string path = dir.Write("jelt.ini", "[S]\r\nk=1\r\n");
  for (const auto& [section, key] : names) {
    EXPECT_FALSE(WriteProfileString(disk, path, section, key, "v")) << section << "/" << key;
  }
  // Every refused write leaves the file exactly as it was.
  EXPECT_EQ(TempDir::Read(path), "[S]\r\nk=1\r\n");
}

TEST(WriteProfileString, FailsWhereNoFileCanBeWritten) {
  const TempDir dir;
  // The missing directory is not created, and a directory standing in the file's place is not
  // replaced.
  EXPECT_FALSE(WriteProfileString(disk, dir / "no-such-dir/jelt.ini", "S", "k", "v"));
  EXPECT_FALSE(std::filesystem::exists(dir / "no-such-dir"));
  std::filesystem::create_directory(dir / "a-dir.ini");
  EXPECT_FALSE(WriteProfileString(disk, dir / "a-dir.ini", "S", "k", "v"));
  EXPECT_TRUE(std::filesystem::is_directory(dir / "a-dir.ini"));
}

// Stands for a disk that fills up, or a process that dies, half-way through the new file.
TEST(WriteProfileString, InterruptedHalfWayLeavesTheOldFileIntact) {
  // FaultyFiles here stops each write half way and fails it.
  test::FaultyFiles write_half_then_fail;
  write_half_then_fail.writes_stop_half_way = true;
  const TempDir dir;
  const std::string old_text = "[Dir]\r\nDIR1=/music\r\n[Handle]\r\nHANDLE=bob\r\n";
  const std::string path = dir.Write("jelt.ini", old_text);
  EXPECT_FALSE(
      WriteProfileString(write_half_then_fail, path, "Dir", "DIR1", "/elsewhere/entirely"));
  // The old text survives, and no partial or spare file is left beside it.
  EXPECT_EQ(TempDir::Read(path), old_text);
  EXPECT_EQ(FileNamesIn(dir.Path()), std::vector<std::string>{"jelt.ini"});

  // Writing a file that did not exist fails the same way and leaves nothing behind.
  EXPECT_FALSE(WriteProfileString(write_half_then_fail, dir / "new.ini", "S", "k", "v"));
  EXPECT_EQ(FileNamesIn(dir.Path()), std::vector<std::string>{"jelt.ini"});
}

// lstat does not follow links, so this reads the mode of the path itself. Masking with 07777 keeps
// the permission, set-id and sticky bits.
mode_t PermissionsOf(const std::string& path) {
  struct stat info {};
  EXPECT_EQ(::lstat(path.c_str(), &info), 0) << path;
  return info.st_mode & 07777;
}

// A settings file that is a link is read through the link, and the new file takes the
// link's place: what the link pointed at is never written.
TEST(WriteProfileString, KeepsTheFilesPermissionsAndNeverWritesThroughALink) {
  const TempDir dir;
  const std::string target = dir.Write("real.ini", "[S]\r\nk=1\r\nother=x\r\n");
  ASSERT_EQ(::chmod(target.c_str(), 0640), 0);
  const std::string link = dir / "link.ini";
  std::filesystem::create_symlink(target, link);

  // Writing by the link's name turns the link into a regular file with the new text and mode 0640.
  // real.ini keeps its old text.
  ASSERT_TRUE(WriteProfileString(disk, link, "S", "k", "2"));
  EXPECT_TRUE(std::filesystem::is_regular_file(std::filesystem::symlink_status(link)));
  EXPECT_EQ(TempDir::Read(link), "[S]\r\nk=2\r\nother=x\r\n");
  EXPECT_EQ(PermissionsOf(link), 0640u);
  EXPECT_EQ(TempDir::Read(target), "[S]\r\nk=1\r\nother=x\r\n");

  // A write to the plain file keeps its 0640 as well.
  ASSERT_TRUE(WriteProfileString(disk, target, "S", "k", "3"));
  EXPECT_EQ(PermissionsOf(target), 0640u);
}

// A named pipe in the settings file's place, or a link to one, would make an open for
// reading wait for a writer for ever. It reads as a missing file and is not replaced by a
// file either.
TEST(WriteProfileString, ANamedPipeIsNeitherWaitedOnNorReplaced) {
  const TempDir dir;
  // Fifo makes a named pipe in the temporary directory.
  const std::string pipe = dir.Fifo("pipe.ini");
  const std::string link = dir / "link.ini";
  std::filesystem::create_symlink(pipe, link);
  for (const std::string& path : {pipe, link}) {
    // The pipe and a link to it both read as a missing file, giving the default, and both refuse a
    // write.
    EXPECT_EQ(GetProfileString(disk, path, "S", "k", "default", kRoomy), "default") << path;
    EXPECT_FALSE(WriteProfileString(disk, path, "S", "k", "v")) << path;
  }
  // ReplaceWholeFile refuses the pipe too. Afterwards the pipe and the link are both still in
  // place.
  EXPECT_FALSE(ReplaceWholeFile(disk, pipe, "[S]\r\nk=v\r\n"));
  EXPECT_TRUE(std::filesystem::is_fifo(std::filesystem::symlink_status(pipe)));
  EXPECT_TRUE(std::filesystem::is_symlink(link));
}

TEST(IniValue, StoresKeysUpperCaseAndFindsThemLowerCase) {
  const TempDir dir;
  const std::string path = dir / "jelt.ini";
  // Reading a missing file gives an empty text and does not create the file.
  EXPECT_EQ(ReadIniValue(disk, "Handle", "handle", path), "");
  EXPECT_FALSE(std::filesystem::exists(path));

  WriteIniValue(disk, "Handle", "handle", "DJ bob", path);
  // The key is stored upper-cased and the section as given. Lookups ignore the case of both the
  // section and the key.
  EXPECT_EQ(TempDir::Read(path), "[Handle]\r\nHANDLE=DJ bob\r\n");
  EXPECT_EQ(ReadIniValue(disk, "Handle", "handle", path), "DJ bob");
  EXPECT_EQ(ReadIniValue(disk, "HANDLE", "Handle", path), "DJ bob");
  // A key is matched whole, never by its prefix.
  EXPECT_EQ(ReadIniValue(disk, "Handle", "handles", path), "");
  EXPECT_EQ(ReadIniValue(disk, "Dir", "handle", path), "");

  WriteIniValue(disk, "Dir", "Dir1", "/music", path);
  WriteIniValue(disk, "Handle", "handle", "DJ al", path);
  // A new section goes after the existing ones, and rewriting a key leaves its section where it
  // was.
  EXPECT_EQ(TempDir::Read(path), "[Handle]\r\nHANDLE=DJ al\r\n[Dir]\r\nDIR1=/music\r\n");
}

TEST(IniValue, AKeyAlreadyInTheFileKeepsItsSpelling) {
  const TempDir dir;
  const std::string path = dir.Write("jelt.ini", "[played]\r\nPlayed=4\r\n");
  // The key already in the file is matched without regard to case, and its spelling Played is
  // kept.
  WriteIniValue(disk, "played", "played", "5", path);
  EXPECT_EQ(TempDir::Read(path), "[played]\r\nPlayed=5\r\n");
  EXPECT_EQ(ReadIniValue(disk, "played", "played", path), "5");
}

TEST(IniValue, DecorationSurvivesTheRoundTripThroughWindows1252) {
  const TempDir dir;
  const std::string path = dir / "jelt.ini";
  const std::string decoration = "‹·›³²";
  WriteIniValue(disk, "Settings", "ascii", decoration, path);
  // Each of the five characters is stored as one byte in the file and turned back into UTF-8 on
  // reading.
  EXPECT_EQ(TempDir::Read(path), "[Settings]\r\nASCII=\x8B\xB7\x9B\xB3\xB2\r\n");
  EXPECT_EQ(ReadIniValue(disk, "Settings", "ascii", path), decoration);
}

TEST(IniProfileStore, KeepsTheLoadsCounterAcrossStoresOnOneFile) {
  const TempDir dir;
  // The directories in this path do not exist yet. The first save creates them.
  const std::string path = dir / "config/jelt/settings.ini";
  IniProfileStore first(disk, path);
  EXPECT_EQ(first.GetSetting("jelt1", "Times", "times"), "");

  first.SaveSetting("jelt1", "Times", "times", "1");
  EXPECT_EQ(first.GetSetting("jelt1", "Times", "times"), "1");
  // The store names its section by joining the app name and section with a backslash. The key
  // keeps its lower case here, unlike with WriteIniValue.
  EXPECT_EQ(TempDir::Read(path), "[jelt1\\Times]\r\ntimes=1\r\n");

  // A second store on the same file sees the first store's value. The first store then reads the
  // second store's later save, so it holds no stale copy.
  IniProfileStore second(disk, path);
  EXPECT_EQ(second.GetSetting("jelt1", "Times", "times"), "1");
  second.SaveSetting("jelt1", "Times", "times", "2");
  EXPECT_EQ(first.GetSetting("jelt1", "Times", "times"), "2");
  EXPECT_EQ(first.GetSetting("jelt1", "Times", "other"), "");
  EXPECT_EQ(first.GetSetting("jelt2", "Times", "times"), "");
}

}  // namespace
}  // namespace jelt::platform
