/*
 * Checks that a file list on the real disk shows only ordinary files whose names match a wildcard
 * pattern, sorted without regard to case. It also checks refreshing, unreadable directories and
 * selection. Each test makes its own temporary directory, so the shared disk object carries
 * nothing from one test to the next.
 */
#include "platform/file_list.h"

#include <filesystem>

#include <gtest/gtest.h>

#include "posix/posix_files.h"
#include "support/temp_dir.h"

namespace jelt::platform {
namespace {

using ::jelt::test::TempDir;

// The disk holds no state of its own, so the tests share one.
posix::PosixFiles disk;

TEST(FileListTest, ListsMatchingOrdinaryFilesSortedWithCaseIgnored) {
  TempDir dir;
  // The pattern *.mp3* admits .mp3 anywhere after the first character, so d.mp3.txt and C.Mp3x are
  // listed and e.wav is not. .hidden.mp3 matches too, but the expected list leaves it out.
  for (const char* name : {"d.mp3.txt", "e.wav", "B_c.MP3", "a.mp3", ".hidden.mp3", "C.Mp3x"}) {
    dir.Write(name, "x");
  }
  // A directory whose name matches the pattern is still left out, because only ordinary files are
  // listed.
  std::filesystem::create_directory(dir.Path() / "folder.mp3");
  FileList list(disk, "*.mp3*");
  EXPECT_TRUE(list.SetPath(dir.Path().string() + "/"));
  EXPECT_EQ(list.Path(), dir.Path().string());  // no trailing separator
  EXPECT_EQ(list.Items(), (std::vector<std::string>{"a.mp3", "B_c.MP3", "C.Mp3x", "d.mp3.txt"}));
  // A fresh listing has no selection, which ListIndex shows as -1.
  EXPECT_EQ(list.ListIndex(), -1);
}

TEST(FileListTest, RefreshTakesInAddedAndRemovedFiles) {
  TempDir dir;
  dir.Write("one.mp3", "x");
  FileList list(disk, "*.mp3*");
  list.SetPath(dir.Path().string());
  dir.Write("two.mp3", "x");
  std::filesystem::remove(dir.Path() / "one.mp3");
  // Refresh reads the directory again, so the list takes in the new file and drops the removed
  // one.
  list.Refresh();
  EXPECT_EQ(list.Items(), std::vector<std::string>{"two.mp3"});
}

TEST(FileListTest, ADirectoryThatCannotBeReadListsNothing) {
  TempDir dir;
  FileList list(disk, "*.mp3*");
  // A directory that does not exist, or an empty path, makes SetPath return false and leaves the
  // list with no items.
  EXPECT_FALSE(list.SetPath((dir.Path() / "missing").string()));
  EXPECT_EQ(list.ListCount(), 0);
  EXPECT_FALSE(list.SetPath(""));
  EXPECT_EQ(list.ListCount(), 0);
}

TEST(FileListTest, SelectionRefusesIndexesOutsideTheList) {
  TempDir dir;
  dir.Write("a.mp3", "x");
  dir.Write("b.mp3", "x");
  FileList list(disk, "*.mp3*");
  list.SetPath(dir.Path().string());
  // The name is found without regard to case, and FileName gives the spelling the file has on
  // disk.
  EXPECT_TRUE(list.SelectName("B.MP3"));
  EXPECT_EQ(list.FileName(), "b.mp3");
  // Index 2 is one past the end of a two-item list. The refusal leaves the earlier selection at 1,
  // and so does a name that is not listed.
  EXPECT_FALSE(list.SetListIndex(2));
  EXPECT_EQ(list.ListIndex(), 1);
  EXPECT_FALSE(list.SelectName("c.mp3"));
  EXPECT_EQ(list.ListIndex(), 1);
}

TEST(FileNameMatchesTest, FileSearchWildcards) {
  const struct {
    const char* name;
    const char* pattern;
    bool matches;
  } cases[] = {
      {"a.mp3", "*.mp3*", true},  {"A.MP3", "*.mp3*", true},  {"a.mp3.txt", "*.mp3*", true},
      {"amp3", "*.mp3*", false},  {"a.mp", "*.mp3*", false},  {"é.MP3", "*.mp3*", true},
      {"ab.mp3", "?b.mp3", true}, {"éb.mp3", "?b.mp3", true}, {"b.mp3", "?b.mp3", false},
  };
  for (const auto& c : cases) {
    // A ? stands for exactly one character. So é, two bytes in UTF-8, fills it, while b.mp3 has
    // nothing before the b and fails.
    EXPECT_EQ(FileNameMatches(c.name, c.pattern), c.matches) << c.name << " ~ " << c.pattern;
  }
}

}  // namespace
}  // namespace jelt::platform
