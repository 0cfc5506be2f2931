/*
 * Checks which paths RawFile's two opening functions accept: a regular file opens for reading and
 * writing, a link to one opens only for reading, and pipes, directories, links to pipes and absent
 * paths open for neither. The second test applies the same rules through Id3Tags. A tag behind a
 * link is read, while setting a field or removing the tag fails and leaves the linked file's bytes
 * unchanged.
 */
#include "id3tag/raw_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "id3tag/id3_tags.h"
#include "support/temp_dir.h"

namespace jelt::id3tag {
namespace {

// Nothing but a regular file is opened, and a named pipe is refused without waiting for
// its other end. Writing never follows a link.
TEST(RawFile, OpensOnlyRegularFilesAndWritesNoLinksTarget) {
  // Each case builds its path inside its own directory and says whether each kind of opening
  // should succeed.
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
  for (const Case& c : cases) {
    // A fresh TempDir per case keeps names such as song.mp3 and link.mp3 from meeting a file left
    // by an earlier case.
    const test::TempDir dir;
    const std::string path = c.make(dir);
    EXPECT_EQ(RawFile::OpenForReading(path).IsOpen(), c.reads) << c.what;
    EXPECT_EQ(RawFile::OpenForWriting(path).IsOpen(), c.writes) << c.what;
  }
}

TEST(RawFile, ALinkedSongsTagIsReadButNeverWritten) {
  const test::TempDir dir;
  // 200 filler bytes, then a 128-byte record ("TAG" plus 125 spaces), so there is a tag with blank
  // fields to read.
  const std::string song =
      dir.Write("elsewhere/song.mp3", std::string(200, 'a') + "TAG" + std::string(125, ' '));
  const std::string before = test::TempDir::Read(song);
  const std::string link = dir / "link.mp3";
  std::filesystem::create_symlink(song, link);
  Id3Tags tags;
  EXPECT_TRUE(tags.ReadTag(link));
  EXPECT_FALSE(tags.SetTagTitle(link, "Mine now"));
  EXPECT_FALSE(tags.RemoveTag(link));
  // A byte-for-byte match shows that neither failed call reached the target through the link.
  EXPECT_EQ(test::TempDir::Read(song), before);
}

}  // namespace
}  // namespace jelt::id3tag
