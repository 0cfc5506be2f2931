// One contract for every implementation of the Files port, run by each world's tests:
//
//   struct MyWorld {
//     MyFiles files;
//     // Something in a directory that is neither a regular file nor a directory, and that
//     // an open could wait on for ever (a named pipe).
//     static std::string Special(const test::TempDir& dir, const std::string& name);
//     // Marks a file hidden, as the system's listings would leave it out.
//     static void Hide(const std::string& path);
//     static bool HardLink(const std::string& target, const std::string& link);
//     // Makes a symbolic link; false when the system makes none, which skips the tests of
//     // links with kNoLinks for the reason.
//     static bool SymbolicLink(const std::string& target, const std::string& link,
//                              bool directory);
//     static constexpr const char* kNoLinks = "...";
//   };
//   INSTANTIATE_TYPED_TEST_SUITE_P(My, FilesContract, MyWorld);
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "platform/files.h"
#include "platform/whole_file.h"
#include "support/temp_dir.h"

namespace jelt::test {

template <class World>
class FilesContract : public testing::Test {
 protected:
  platform::Files& Disk() { return world_.files; }

  static std::set<std::string> NamesIn(const std::filesystem::path& directory) {
    std::set<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(directory))
      names.insert(entry.path().filename().string());
    return names;
  }
  static std::set<std::string> Sorted(std::optional<std::vector<std::string>> names) {
    EXPECT_TRUE(names.has_value());
    return names ? std::set<std::string>(names->begin(), names->end()) : std::set<std::string>{};
  }
  std::string Folder(const std::string& name) const {
    std::filesystem::create_directories(dir_.Path() / name);
    return dir_ / name;
  }

  World world_;
  const TempDir dir_;
};

TYPED_TEST_SUITE_P(FilesContract);

// Nothing but a regular file is opened, and a named pipe is refused without waiting for
// its other end.
TYPED_TEST_P(FilesContract, OpensOnlyRegularFiles) {
  struct Case {
    const char* what;
    std::function<std::string(const TempDir& dir)> make;
    bool opens;
  };
  const std::vector<Case> cases = {
      {"a regular file", [](const TempDir& dir) { return dir.Write("song.mp3", "x"); }, true},
      {"something special", [](const TempDir& dir) { return TypeParam::Special(dir, "pipe.mp3"); },
       false},
      {"a directory",
       [](const TempDir& dir) {
         std::filesystem::create_directory(dir / "folder.mp3");
         return dir / "folder.mp3";
       },
       false},
      {"nothing", [](const TempDir& dir) { return dir / "missing.mp3"; }, false},
  };
  for (const Case& c : cases) {
    const TempDir dir;
    const std::string path = c.make(dir);
    EXPECT_EQ(this->Disk().OpenForReading(path) != nullptr, c.opens) << c.what;
    EXPECT_EQ(this->Disk().OpenForWriting(path) != nullptr, c.opens) << c.what;
  }
}

// A read that reaches the end of the file comes back short, not failed; writes land where
// they are aimed, past the end too, and nothing works once the file is closed.
TYPED_TEST_P(FilesContract, ReadsAndWritesInPlace) {
  const std::string path = this->dir_.Write("six.bin", "abcdef");
  const std::unique_ptr<platform::OpenFile> reader = this->Disk().OpenForReading(path);
  ASSERT_NE(reader, nullptr);
  EXPECT_EQ(reader->Length(), 6u);
  const struct {
    std::uint64_t offset;
    std::string got;
  } cases[] = {{0, "abcd"}, {2, "cdef"}, {4, "ef"}, {6, ""}, {100, ""}};
  for (const auto& c : cases) {
    std::array<char, 4> buffer{};
    EXPECT_EQ(reader->ReadAt(c.offset, buffer), c.got.size()) << c.offset;
    EXPECT_EQ(std::string(buffer.data(), c.got.size()), c.got) << c.offset;
  }
  EXPECT_FALSE(reader->WriteAt(0, std::string("x")));
  EXPECT_TRUE(reader->Close());
  std::array<char, 1> after_close{};
  EXPECT_FALSE(reader->ReadAt(0, after_close).has_value());

  const std::unique_ptr<platform::OpenFile> writer = this->Disk().OpenForWriting(path);
  ASSERT_NE(writer, nullptr);
  EXPECT_TRUE(writer->WriteAt(2, std::string("XY")));
  EXPECT_TRUE(writer->WriteAt(8, std::string("Z")));
  EXPECT_EQ(writer->Length(), 9u);
  EXPECT_EQ(TempDir::Read(path), std::string("abXYef\0\0Z", 9));
  EXPECT_TRUE(writer->Truncate(3));
  EXPECT_EQ(writer->Length(), 3u);
  EXPECT_TRUE(writer->Close());
  EXPECT_FALSE(writer->WriteAt(0, std::string("x")));
  EXPECT_FALSE(writer->Truncate(0));
  EXPECT_EQ(TempDir::Read(path), "abX");
}

// What a path names; a listing holds the regular files, hidden ones among them.
TYPED_TEST_P(FilesContract, TellsWhatAPathNamesAndListsRegularFiles) {
  const TempDir& dir = this->dir_;
  const std::string music = this->Folder("music");
  const std::string song = dir.Write("music/song.mp3", "x");
  const std::string hidden = dir.Write("music/.hidden.mp3", "x");
  TypeParam::Hide(hidden);
  const std::string folder = this->Folder("music/folder.mp3");
  const std::string special = TypeParam::Special(dir, "music/pipe.mp3");
  const struct {
    std::string path;
    platform::PathKind kind;
    bool listable;
  } cases[] = {
      {song, platform::PathKind::kRegularFile, false},
      {hidden, platform::PathKind::kRegularFile, false},
      {folder, platform::PathKind::kDirectory, true},
      {special, platform::PathKind::kOther, false},
      {dir / "music/missing.mp3", platform::PathKind::kNothing, false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(this->Disk().KindOf(c.path), c.kind) << c.path;
    EXPECT_EQ(this->Disk().IsReadableDirectory(c.path), c.listable) << c.path;
    if (!c.listable) {
      EXPECT_FALSE(this->Disk().ListFiles(c.path).has_value()) << c.path;
    }
  }
  EXPECT_EQ(this->Sorted(this->Disk().ListFiles(music)),
            (std::set<std::string>{".hidden.mp3", "song.mp3"}));
  EXPECT_EQ(this->Sorted(this->Disk().ListFiles(folder)), std::set<std::string>{});
}

// Walking the directory list sees directories only; the first drive can be read.
TYPED_TEST_P(FilesContract, ListsDirectoriesAndDrives) {
  this->Folder("rock");
  this->Folder("jazz");
  this->dir_.Write("song.mp3", "x");
  EXPECT_EQ(this->Sorted(this->Disk().ListDirectories(this->dir_.Path().string())),
            (std::set<std::string>{"jazz", "rock"}));
  EXPECT_FALSE(this->Disk().ListDirectories(this->dir_ / "missing").has_value());
  EXPECT_FALSE(this->Disk().ListDirectories(this->dir_ / "song.mp3").has_value());
  const std::vector<platform::Drive> drives = this->Disk().Drives();
  ASSERT_FALSE(drives.empty());
  EXPECT_TRUE(drives.front().has_medium);
  EXPECT_TRUE(this->Disk().IsReadableDirectory(drives.front().root)) << drives.front().root;
}

TYPED_TEST_P(FilesContract, MakesDirectoriesAndTellsTheCurrentOne) {
  const std::string deep = this->dir_ / "a/b/c";
  EXPECT_TRUE(this->Disk().MakeDirectories(deep));
  EXPECT_TRUE(this->Disk().MakeDirectories(deep));
  EXPECT_TRUE(this->Disk().IsReadableDirectory(deep));
  const std::string file = this->dir_.Write("file", "x");
  EXPECT_FALSE(this->Disk().MakeDirectories(file));
  EXPECT_FALSE(this->Disk().MakeDirectories(file + "/below"));
  EXPECT_EQ(TempDir::Read(file), "x");
  const std::string current = this->Disk().CurrentDirectory();
  EXPECT_EQ(this->Disk().KindOf(current), platform::PathKind::kDirectory) << current;
}

// New contents take the old ones' place only when committed; anything else at the path
// than a regular file is left alone, and no new file is left behind either way.
TYPED_TEST_P(FilesContract, ReplacesAFileWholeOrNotAtAll) {
  struct Case {
    const char* what;
    std::function<std::string(const TempDir& dir)> make;
    bool starts;
    bool commit;
    std::string after;  // the contents at the path; "-" for no file
  };
  const std::vector<Case> cases = {
      {"a new file", [](const TempDir& dir) { return dir / "jelt.ini"; }, true, true, "new"},
      {"an old file", [](const TempDir& dir) { return dir.Write("jelt.ini", "old"); }, true, true,
       "new"},
      {"an old file, dropped", [](const TempDir& dir) { return dir.Write("jelt.ini", "old"); },
       true, false, "old"},
      {"a new file, dropped", [](const TempDir& dir) { return dir / "jelt.ini"; }, true, false,
       "-"},
      {"a directory",
       [](const TempDir& dir) {
         std::filesystem::create_directory(dir / "jelt.ini");
         return dir / "jelt.ini";
       },
       false, false, "-"},
      {"something special", [](const TempDir& dir) { return TypeParam::Special(dir, "jelt.ini"); },
       false, false, "-"},
      {"a missing directory", [](const TempDir& dir) { return dir / "missing/jelt.ini"; }, false,
       false, "-"},
  };
  for (const Case& c : cases) {
    const TempDir dir;
    const std::string path = c.make(dir);
    const std::set<std::string> before = this->NamesIn(dir.Path());
    {
      std::unique_ptr<platform::Replacement> replacement = this->Disk().StartReplacing(path);
      ASSERT_EQ(replacement != nullptr, c.starts) << c.what;
      if (replacement) {
        EXPECT_TRUE(replacement->Write("ne")) << c.what;
        EXPECT_TRUE(replacement->Write("w")) << c.what;
        if (c.commit) {
          EXPECT_TRUE(replacement->Commit()) << c.what;
        }
      }
    }
    if (c.after != "-") {
      EXPECT_EQ(TempDir::Read(path), c.after) << c.what;
    }
    std::set<std::string> expected = before;
    if (c.after != "-") expected.insert("jelt.ini");
    EXPECT_EQ(this->NamesIn(dir.Path()), expected) << c.what;
  }
}

// Only a regular file with no other name is overwritten, and only once its name is sure to
// go; whatever else the path names, the song kept under another name keeps its contents.
TYPED_TEST_P(FilesContract, WipesOnlyWhatWouldNotOutliveTheDeletion) {
  struct Case {
    const char* what;
    std::function<std::string(const TempDir& dir)> make;
    bool overwrite_succeeds;
    platform::WipeResult result;
    std::optional<std::uint64_t> overwritten;  // the length the overwrite was given
    bool untouched;                            // the music directory stays as it was
  };
  const std::string kKept(5000, 'k');
  const std::vector<Case> cases = {
      {"a song", [&](const TempDir& dir) { return dir.Write("music/song.mp3", kKept); }, true,
       platform::WipeResult::kWiped, 5000, false},
      {"a song whose overwriting fails",
       [&](const TempDir& dir) { return dir.Write("music/song.mp3", kKept); }, false,
       platform::WipeResult::kRemoved, 5000, false},
      {"a second name of the kept song",
       [](const TempDir& dir) {
         EXPECT_TRUE(TypeParam::HardLink(dir / "elsewhere/keep.mp3", dir / "music/same.mp3"));
         return dir / "music/same.mp3";
       },
       true, platform::WipeResult::kRemoved, std::nullopt, false},
      {"nothing", [](const TempDir& dir) { return dir / "music/missing.mp3"; }, true,
       platform::WipeResult::kNotDeleted, std::nullopt, true},
      {"a directory",
       [](const TempDir& dir) {
         std::filesystem::create_directory(dir / "music/folder.mp3");
         return dir / "music/folder.mp3";
       },
       true, platform::WipeResult::kNotDeleted, std::nullopt, true},
      {"something special",
       [](const TempDir& dir) { return TypeParam::Special(dir, "music/pipe.mp3"); }, true,
       platform::WipeResult::kNotDeleted, std::nullopt, true},
  };
  for (const Case& c : cases) {
    const TempDir dir;
    std::filesystem::create_directory(dir.Path() / "music");
    const std::string keep = dir.Write("elsewhere/keep.mp3", kKept);
    const std::string path = c.make(dir);
    const std::set<std::string> before = this->NamesIn(dir.Path() / "music");
    std::optional<std::uint64_t> overwritten;
    const auto overwrite = [&](platform::OpenFile& file, std::uint64_t length) {
      overwritten = length;
      return file.WriteAt(0, std::string(length, ' ')) && c.overwrite_succeeds;
    };
    EXPECT_EQ(this->Disk().Wipe(path, overwrite), c.result) << c.what;
    EXPECT_EQ(overwritten, c.overwritten) << c.what;
    EXPECT_EQ(this->NamesIn(dir.Path() / "music"), c.untouched ? before : std::set<std::string>{})
        << c.what;
    EXPECT_EQ(TempDir::Read(keep), kKept) << c.what;
  }
}

// A stamp stays while the file does, and changes with a new version of it; a file written
// just now is not settled.
TYPED_TEST_P(FilesContract, StampsTellVersionsApart) {
  const std::string path = this->dir_.Write("song.mp3", "first");
  const std::optional<platform::FileStamp> first = this->Disk().Stamp(path);
  ASSERT_TRUE(first.has_value());
  EXPECT_EQ(first->size, 5u);
  EXPECT_FALSE(first->settled);
  EXPECT_EQ(this->Disk().Stamp(path), first);
  ASSERT_TRUE(platform::ReplaceWholeFile(this->Disk(), path, "second"));
  const std::optional<platform::FileStamp> second = this->Disk().Stamp(path);
  ASSERT_TRUE(second.has_value());
  EXPECT_EQ(second->size, 6u);
  EXPECT_NE(second, first);
  EXPECT_FALSE(this->Disk().Stamp(this->dir_ / "missing.mp3").has_value());
  EXPECT_FALSE(this->Disk().Stamp(this->dir_.Path().string()).has_value());
}

// Links are followed to read and to list, never to write: a link is replaced or removed
// itself, and what it leads to stays as it was.
TYPED_TEST_P(FilesContract, FollowsLinksToReadButNeverWritesThroughThem) {
  const TempDir& dir = this->dir_;
  const std::string song = dir.Write("music/song.mp3", "song");
  if (!TypeParam::SymbolicLink(song, dir / "music/link.mp3", false)) {
    GTEST_SKIP() << TypeParam::kNoLinks;
  }
  const std::string link = dir / "music/link.mp3";
  const std::string dangling = dir / "music/dangling.mp3";
  const std::string folder = this->Folder("music/folder");
  const std::string folder_link = dir / "music/linked";
  const std::string special = TypeParam::Special(dir, "music/pipe.mp3");
  const std::string special_link = dir / "music/pipe-link.mp3";
  ASSERT_TRUE(TypeParam::SymbolicLink(dir / "music/gone.mp3", dangling, false));
  ASSERT_TRUE(TypeParam::SymbolicLink(folder, folder_link, true));
  ASSERT_TRUE(TypeParam::SymbolicLink(special, special_link, false));

  const struct {
    std::string path;
    platform::PathKind kind;
    bool reads;
  } cases[] = {
      {link, platform::PathKind::kRegularFile, true},
      {dangling, platform::PathKind::kNothing, false},
      {folder_link, platform::PathKind::kDirectory, false},
      {special_link, platform::PathKind::kOther, false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(this->Disk().KindOf(c.path), c.kind) << c.path;
    EXPECT_EQ(this->Disk().OpenForReading(c.path) != nullptr, c.reads) << c.path;
    EXPECT_EQ(this->Disk().OpenForWriting(c.path), nullptr) << c.path;
  }
  EXPECT_EQ(this->Sorted(this->Disk().ListFiles(dir / "music")),
            (std::set<std::string>{"link.mp3", "song.mp3"}));
  EXPECT_EQ(this->Sorted(this->Disk().ListDirectories(dir / "music")),
            (std::set<std::string>{"folder", "linked"}));

  ASSERT_TRUE(platform::ReplaceWholeFile(this->Disk(), link, "new"));
  EXPECT_EQ(TempDir::Read(link), "new");
  EXPECT_EQ(TempDir::Read(song), "song");
  ASSERT_TRUE(TypeParam::SymbolicLink(song, dir / "music/second-link.mp3", false));
  bool overwritten = false;
  EXPECT_EQ(
      this->Disk().Wipe(dir / "music/second-link.mp3",
                        [&](platform::OpenFile&, std::uint64_t) { return overwritten = true; }),
      platform::WipeResult::kRemoved);
  EXPECT_FALSE(overwritten);
  EXPECT_EQ(TempDir::Read(song), "song");
  EXPECT_EQ(this->Disk().KindOf(dir / "music/second-link.mp3"), platform::PathKind::kNothing);
}

REGISTER_TYPED_TEST_SUITE_P(FilesContract, OpensOnlyRegularFiles, ReadsAndWritesInPlace,
                            TellsWhatAPathNamesAndListsRegularFiles, ListsDirectoriesAndDrives,
                            MakesDirectoriesAndTellsTheCurrentOne, ReplacesAFileWholeOrNotAtAll,
                            WipesOnlyWhatWouldNotOutliveTheDeletion, StampsTellVersionsApart,
                            FollowsLinksToReadButNeverWritesThroughThem);

}  // namespace jelt::test
