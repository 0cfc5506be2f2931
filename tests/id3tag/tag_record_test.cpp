/*
 * Tests how Id3Tags reads, keeps, writes and removes the 128-byte record at a file's end, and how
 * TagRecord holds fixed-width fields, using real files in temporary directories. Builders such as
 * Audio, Tag and Padded produce exact byte contents. FaultyFiles, set up by FilesFor or
 * ClockAhead, sits between Id3Tags and the disk to refuse opens, count reads or report stamps.
 * Read and write cases are table rows run by parameterised tests, and write cases compare every
 * byte left on disk, so a record at the wrong offset or with the wrong padding fails.
 */
#include "id3tag/tag_record.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "id3tag/id3_tags.h"
#include "posix/file_stamp.h"
#include "posix/posix_files.h"
#include "support/faulty_files.h"
#include "support/temp_dir.h"

namespace jelt::id3tag {
namespace {

using namespace std::string_literals;

// Tag's default genre byte; RemoveTag is expected to keep it as the last byte of a zeroed record.
constexpr char kRock = 17;
// The genre byte that a newly appended record is expected to carry, as the write cases show.
constexpr char kUnknown = static_cast<char>(0xFF);

// Bytes that stand for audio, of many values; none of the tails used below begins with
// "TAG".
std::string Audio(std::size_t length) {
  // Each byte is (i*37+11) & 0xFF: i=0 gives 11, i=1 gives 48, i=7 gives 270 & 255 = 14, so values
  // wrap within a byte.
  std::string audio(length, '\0');
  for (std::size_t i = 0; i < length; ++i)
    audio[i] = static_cast<char>((i * 37 + 11) & 0xFF);
  return audio;
}

std::string Padded(std::string_view text, std::size_t width) {
  std::string padded(text);
  // resize both pads with spaces and cuts longer text, so Padded("abcdef", 4) is "abcd".
  padded.resize(width, ' ');
  return padded;
}

// A whole 128-byte record, each field given as its bytes on disk.
std::string Tag(std::string_view title, std::string_view artist, std::string_view album,
                std::string_view year, std::string_view comment, char genre = kRock) {
  // 3 + 30 + 30 + 30 + 4 + 30 + 1 = 128 bytes, with the genre appended as one char and longer
  // fields cut by Padded.
  return "TAG" + Padded(title, 30) + Padded(artist, 30) + Padded(album, 30) + Padded(year, 4) +
         Padded(comment, 30) + genre;
}

std::string Zeros(std::size_t count) {
  return std::string(count, '\0');
}

const std::string kTagged = Audio(200) + Tag("Song", "Band", "Record", "1999", "Nice one");
const std::string kOnlyATag = Tag("Alone", "", "", "2000", "");
const std::string kUntagged = Audio(300);
// The same 128 bytes with a lower-case marker, which the cases below expect not to count as a
// record.
const std::string kLowerCaseMarker = Audio(200) + "tag" + Tag("Song", "Band", "", "", "").substr(3);
// Fields filled with zero bytes instead of spaces, and a comment with an inner zero; the s suffix
// keeps that \0 rather than ending the literal there.
const std::string kZeroPadded =
    Audio(200) + Tag("Abc" + Zeros(27), "  Lead", "", "99" + Zeros(2), "x \0 "s);
// 100 bytes that begin with the marker: shorter than a record, so they must not be read as one.
const std::string kShortWithMarker = "TAG" + Audio(97);
// Title bytes above 0x7F, which the read cases expect back as the UTF-8 text listed there.
const std::string kWindows1252 = Audio(10) + Tag("Caf\xE9 \x8B\x33\x9B", "", "", "", "");

// What a test path names: a file with the given bytes, nothing, or a directory.
enum class Kind { kFile, kMissing, kDirectory };

// kNoWrites refuses only opens for writing, while kNoReads refuses both, as FilesFor sets the
// flags.
enum class Access { kDisk, kNoWrites, kNoReads };

// Test files reach the disk through files that can refuse to open them: the one way to
// make a write fail for a user whom permissions do not stop.
test::FaultyFiles FilesFor(Access access) {
  test::FaultyFiles files;
  files.refuse_writes = access != Access::kDisk;
  files.refuse_reads = access == Access::kNoReads;
  return files;
}

// Always returns dir/song.mp3; for kMissing nothing is made, so the path names nothing.
std::string MakePath(const test::TempDir& dir, Kind kind, const std::string& bytes) {
  const std::string path = dir / "song.mp3";
  if (kind == Kind::kFile) dir.Write("song.mp3", bytes);
  if (kind == Kind::kDirectory) std::filesystem::create_directory(path);
  return path;
}

// ----- Reading ---------------------------------------------------------------------------

struct ReadCase {
  std::string name;
  Kind kind;
  std::string bytes;
  Access access;
  // What ReadTag should return: an unreadable file still counts as existing, and only a missing
  // path or a directory does not.
  bool exists;
  std::vector<std::string> fields;  // title, artist, album, year, comment
};

class ReadTagTest : public testing::TestWithParam<ReadCase> {};

TEST_P(ReadTagTest, GettersReturnTheFieldsWithoutTrailingSpaces) {
  const ReadCase& c = GetParam();
  const test::TempDir dir;
  test::FaultyFiles files = FilesFor(c.access);
  Id3Tags tags(files);
  // A tag read before must not show through in any later result.
  ASSERT_TRUE(tags.ReadTag(dir.Write("earlier.mp3", Tag("Old", "Old", "Old", "1970", "Old"))));
  const std::string path = MakePath(dir, c.kind, c.bytes);

  EXPECT_EQ(tags.ReadTag(path), c.exists);
  EXPECT_EQ(tags.TagTitle(path), c.fields[0]);
  EXPECT_EQ(tags.TagArtist(path), c.fields[1]);
  EXPECT_EQ(tags.TagAlbum(path), c.fields[2]);
  EXPECT_EQ(tags.TagYear(path), c.fields[3]);
  EXPECT_EQ(tags.TagComment(path), c.fields[4]);
  // Reading must leave the file's bytes exactly as written.
  if (c.kind == Kind::kFile) {
    EXPECT_EQ(test::TempDir::Read(path), c.bytes);
  }
}

// One empty string per field, for cases where no record is found.
const std::vector<std::string> kNoFields(5, "");

// Getters cut only trailing spaces: "  Lead" keeps its leading spaces, zero fill stays, and "x \0
// " loses just its last space.
INSTANTIATE_TEST_SUITE_P(
    Files, ReadTagTest,
    testing::Values(
        ReadCase{"Tagged",
                 Kind::kFile,
                 kTagged,
                 Access::kDisk,
                 true,
                 {"Song", "Band", "Record", "1999", "Nice one"}},
        ReadCase{
            "OnlyATag", Kind::kFile, kOnlyATag, Access::kDisk, true, {"Alone", "", "", "2000", ""}},
        ReadCase{"Untagged", Kind::kFile, kUntagged, Access::kDisk, true, kNoFields},
        ReadCase{"LowerCaseMarker", Kind::kFile, kLowerCaseMarker, Access::kDisk, true, kNoFields},
        ReadCase{"ZeroPadded",
                 Kind::kFile,
                 kZeroPadded,
                 Access::kDisk,
                 true,
                 {"Abc" + Zeros(27), "  Lead", "", "99" + Zeros(2), "x \0"s}},
        ReadCase{"HundredBytesBeginningWithMarker", Kind::kFile, kShortWithMarker, Access::kDisk,
                 true, kNoFields},
        ReadCase{"Empty", Kind::kFile, "", Access::kDisk, true, kNoFields},
        ReadCase{"Windows1252",
                 Kind::kFile,
                 kWindows1252,
                 Access::kDisk,
                 true,
                 {"Café ‹3›", "", "", "", ""}},
        ReadCase{"Unreadable", Kind::kFile, kTagged, Access::kNoReads, true, kNoFields},
        ReadCase{"Missing", Kind::kMissing, "", Access::kDisk, false, kNoFields},
        ReadCase{"Directory", Kind::kDirectory, "", Access::kDisk, false, kNoFields}),
    [](const auto& info) { return info.param.name; });

// CurrentTag holds each field as stored, padding included, unlike the getters, which cut it.
TEST(ReadTag, CurrentTagHoldsEachFieldAtItsWidth) {
  const test::TempDir dir;
  posix::PosixFiles disk;
  Id3Tags tags(disk);
  ASSERT_TRUE(tags.ReadTag(dir.Write("a.mp3", kTagged)));
  EXPECT_EQ(tags.CurrentTag().Title(), Padded("Song", 30));
  EXPECT_EQ(tags.CurrentTag().Comment(), Padded("Nice one", 30));
  // Year is 4 bytes wide, so "1999" needs no padding.
  EXPECT_EQ(tags.CurrentTag().Year(), "1999");
}

// One object reads one path again and again while the file changes under it, as when
// another program rewrites a song between two reads.
TEST(ReadTag, FollowsAFileThatChangesBetweenReads) {
  struct Step {
    Kind kind;
    std::string bytes;
    std::string title;
  };
  // Sizes around the first step's 328 bytes: equal, one byte more, and 128 bytes fewer (72 + 128 =
  // 200). Next comes a record pushed 128 bytes away from the end, which must not be found.
  const Step steps[] = {
      {Kind::kFile, kTagged, "Song"},
      {Kind::kFile, Audio(200) + Tag("Same length", "", "", "", ""), "Same length"},
      {Kind::kFile, Audio(201) + Tag("One byte longer", "", "", "", ""), "One byte longer"},
      {Kind::kFile, Audio(72) + Tag("Shorter", "", "", "", ""), "Shorter"},
      {Kind::kFile, kTagged + Audio(128), ""},
      {Kind::kFile, kShortWithMarker, ""},
      {Kind::kMissing, "", ""},
      {Kind::kDirectory, "", ""},
      {Kind::kFile, kTagged, "Song"},
  };
  const test::TempDir dir;
  posix::PosixFiles disk;
  Id3Tags tags(disk);
  for (const Step& step : steps) {
    // Removing the old file first lets MakePath leave nothing or make a directory under the name.
    std::filesystem::remove(dir / "song.mp3");
    // On failure, the streamed size tells which step broke.
    EXPECT_EQ(tags.TagTitle(MakePath(dir, step.kind, step.bytes)), step.title) << step.bytes.size();
  }
}

// ----- Reading a file again -------------------------------------------------------------

// The disk, counting the files opened for reading, with a clock that runs `ahead_ns` ahead
// of the wall clock when it judges stamps: an hour ahead, a file just written counts as
// long settled.
test::FaultyFiles ClockAhead(std::int64_t ahead_ns) {
  test::FaultyFiles files;
  files.stamp_of = [ahead_ns](const std::string& path) {
    // Stamps are judged against the wall clock plus ahead_ns; with 0 a file just written is judged
    // at the real present.
    return posix::StampOf(path, posix::WallClock_ns() + ahead_ns);
  };
  return files;
}

// One hour is 3,600 s times 10^9 ns.
constexpr std::int64_t kHour_ns = 3'600'000'000'000;

timespec ModifiedOf(const std::string& path) {
  struct stat status {};
  ::stat(path.c_str(), &status);
  // st_mtim carries nanoseconds, so copying it keeps the full modification time.
  return status.st_mtim;
}

void SetModified(const std::string& path, timespec time) {
  const timespec times[2] = {time, time};
  // utimensat takes access time then modification time; both get the same value, and flags 0
  // follows links.
  ASSERT_EQ(::utimensat(AT_FDCWD, path.c_str(), times, 0), 0);
}

// Each case changes a file whose tag was read and kept, and the next read must find the
// change. The size stays in most of them, and the time too where another file takes the
// name.
TEST(ReadTagAgain, AChangedFileIsReadAfresh) {
  const std::string kOther = Audio(200) + Tag("Other", "", "", "", "");
  struct Case {
    std::string name;
    std::function<void(const test::TempDir&, const std::string&)> change;
    std::string title;
  };
  const Case cases[] = {
      {"AnotherSize",
       [](const test::TempDir& dir, const std::string&) {
         dir.Write("song.mp3", Audio(201) + Tag("Longer", "", "", "", ""));
       },
       "Longer"},
      {"SameSizeAnotherTime",
       [&](const test::TempDir& dir, const std::string& path) {
         timespec day_before = ModifiedOf(path);
         // 86,400 s is one day. kOther is 328 bytes, like kTagged, so only the time tells the
         // versions apart.
         day_before.tv_sec -= 86'400;
         dir.Write("song.mp3", kOther);
         SetModified(path, day_before);
       },
       "Other"},
      {"ReplacedBySameSizeSameTime",
       [&](const test::TempDir& dir, const std::string& path) {
         // The replacement takes the old file's size and time, so all that changed is which file
         // now holds the name.
         const std::string other = dir.Write("other.mp3", kOther);
         SetModified(other, ModifiedOf(path));
         std::filesystem::rename(other, path);
       },
       "Other"},
      {"Removed",
       [](const test::TempDir&, const std::string& path) { std::filesystem::remove(path); }, ""},
  };
  for (const Case& c : cases) {
    const test::TempDir dir;
    // An hour ahead, the just-written song counts as settled, so its tag may be kept between
    // reads.
    test::FaultyFiles disk = ClockAhead(kHour_ns);
    Id3Tags tags(disk);
    const std::string path = dir.Write("song.mp3", kTagged);
    ASSERT_EQ(tags.TagTitle(path), "Song");
    ASSERT_EQ(tags.TagArtist(path), "Band");
    // Two reads, one open: the tag is kept, so what follows tests the keeping.
    ASSERT_EQ(disk.reads, 1) << c.name;
    c.change(dir, path);
    EXPECT_EQ(tags.TagTitle(path), c.title) << c.name;
    // CurrentTag must follow the change too, not only the getter.
    EXPECT_EQ(tags.CurrentTag().Title(), Padded(c.title, 30)) << c.name;
  }
}

// On a file system whose clock stood still, a write would leave the stamp as it was; what
// this object wrote itself is read back all the same.
TEST(ReadTagAgain, OwnWritesAreReadBackWhateverTheStamp) {
  test::FaultyFiles still_clock;
  // Every stamp reports kTagged's size and counts as settled, whatever the disk holds, so stamps
  // can never show a change.
  still_clock.stamp_of = [](const std::string&) {
    return platform::FileStamp{.size = kTagged.size(), .settled = true};
  };
  const test::TempDir dir;
  const std::string path = dir.Write("song.mp3", kTagged);
  Id3Tags tags(still_clock);
  ASSERT_EQ(tags.TagTitle(path), "Song");
  ASSERT_TRUE(tags.SetTagTitle(path, "Mine"));
  EXPECT_EQ(tags.TagTitle(path), "Mine");
  ASSERT_TRUE(tags.RemoveTag(path));
  // Empty after RemoveTag although the stamp still reports the old size.
  EXPECT_EQ(tags.TagTitle(path), "");
}

// A file changed moments ago could change again within the grain of its times and keep
// them, so its tag is read every time until it has settled.
TEST(ReadTagAgain, AFileChangedMomentsAgoIsReadEveryTime) {
  const test::TempDir dir;
  const std::string path = dir.Write("song.mp3", kTagged);
  // With no lead, the freshly written file is judged at the real present and is not yet settled.
  test::FaultyFiles disk = ClockAhead(0);
  Id3Tags tags(disk);
  for (int i = 0; i < 3; ++i)
    EXPECT_EQ(tags.TagTitle(path), "Song");
  // Three getter calls and three opens: nothing was kept.
  EXPECT_EQ(disk.reads, 3);
}

// ----- Writing ---------------------------------------------------------------------------

using Setter = bool (Id3Tags::*)(const std::string&, std::string_view);

struct Operation {
  std::string label;
  std::function<bool(Id3Tags&, const std::string&)> run;
};

Operation Set(std::string label, Setter setter, std::string value) {
  // setter and value are captured by copy, so the Operation outlives its arguments.
  return {std::move(label), [setter, value](Id3Tags& tags, const std::string& path) {
            return (tags.*setter)(path, value);
          }};
}

Operation Remove() {
  return {"RemoveTag", [](Id3Tags& tags, const std::string& path) { return tags.RemoveTag(path); }};
}

struct WriteCase {
  std::string name;
  Kind kind;
  std::string bytes;
  Access access;
  Operation operation;
  // What the operation is expected to return.
  bool written;
  std::string after;  // the file's bytes afterwards, for a file
};

class WriteTagTest : public testing::TestWithParam<WriteCase> {};

TEST_P(WriteTagTest, LeavesExactlyTheseBytes) {
  const WriteCase& c = GetParam();
  const test::TempDir dir;
  test::FaultyFiles files = FilesFor(c.access);
  Id3Tags tags(files);
  const std::string path = MakePath(dir, c.kind, c.bytes);

  // The label names the operation in a failure message.
  EXPECT_EQ(c.operation.run(tags, path), c.written) << c.operation.label;
  switch (c.kind) {
    case Kind::kFile: {
      const std::string after = test::TempDir::Read(path);
      // Comparing sizes first makes a wrong length plain before the full byte diff.
      EXPECT_EQ(after.size(), c.after.size());
      EXPECT_EQ(after, c.after);
      break;
    }
    case Kind::kMissing:
      // A failed write must not create the file.
      EXPECT_FALSE(std::filesystem::exists(path));
      break;
    case Kind::kDirectory:
      EXPECT_TRUE(std::filesystem::is_directory(path));
      break;
  }
}

// 35 characters, 5 more than a 30-byte text field holds.
const std::string k35Letters = "ABCDEFGHIJKLMNOPQRSTUVWXYZ123456789";

std::string Repeated(std::string_view text, int times) {
  std::string out;
  for (int i = 0; i < times; ++i)
    out += text;
  return out;
}

INSTANTIATE_TEST_SUITE_P(
    Files, WriteTagTest,
    testing::Values(
        WriteCase{"TaggedArtistWithTrailingSpaces", Kind::kFile, kTagged, Access::kDisk,
                  Set("SetTagArtist", &Id3Tags::SetTagArtist, "Bob   "), true,
                  Audio(200) + Tag("Song", "Bob", "Record", "1999", "Nice one")},
        WriteCase{"TaggedTitleOf35Characters", Kind::kFile, kTagged, Access::kDisk,
                  Set("SetTagTitle", &Id3Tags::SetTagTitle, k35Letters), true,
                  Audio(200) + Tag(k35Letters.substr(0, 30), "Band", "Record", "1999", "Nice one")},
        WriteCase{"TaggedYearOf6Characters", Kind::kFile, kTagged, Access::kDisk,
                  Set("SetTagYear", &Id3Tags::SetTagYear, "200199"), true,
                  Audio(200) + Tag("Song", "Band", "Record", "2001", "Nice one")},
        WriteCase{"TaggedAlbumEmptied", Kind::kFile, kTagged, Access::kDisk,
                  Set("SetTagAlbum", &Id3Tags::SetTagAlbum, ""), true,
                  Audio(200) + Tag("Song", "Band", "", "1999", "Nice one")},
        WriteCase{"TaggedCommentOf35AccentedLetters", Kind::kFile, kTagged, Access::kDisk,
                  Set("SetTagComment", &Id3Tags::SetTagComment, Repeated("é", 35)), true,
                  Audio(200) + Tag("Song", "Band", "Record", "1999", std::string(30, '\xE9'))},
        WriteCase{
            "TaggedTitleOutsideWindows1252", Kind::kFile, kTagged, Access::kDisk,
            Set("SetTagTitle", &Id3Tags::SetTagTitle, "Café ‹3› 日本"), true,
            Audio(200) + Tag("Caf\xE9 \x8B\x33\x9B ??", "Band", "Record", "1999", "Nice one")},
        WriteCase{"TaggedRemoved", Kind::kFile, kTagged, Access::kDisk, Remove(), true,
                  Audio(200) + Zeros(127) + kRock},
        WriteCase{"OnlyATagRemoved", Kind::kFile, kOnlyATag, Access::kDisk, Remove(), true,
                  Zeros(127) + kRock},
        WriteCase{"ZeroPaddedKeepsItsZeros", Kind::kFile, kZeroPadded, Access::kDisk,
                  Set("SetTagAlbum", &Id3Tags::SetTagAlbum, "X"), true,
                  Audio(200) + Tag("Abc" + Zeros(27), "  Lead", "X", "99" + Zeros(2), "x \0"s)},
        WriteCase{"UntaggedGetsANewRecord", Kind::kFile, kUntagged, Access::kDisk,
                  Set("SetTagTitle", &Id3Tags::SetTagTitle, "New"), true,
                  kUntagged + Tag("New", "", "", "", "", kUnknown)},
        WriteCase{"UntaggedRemoveChangesNothing", Kind::kFile, kUntagged, Access::kDisk, Remove(),
                  false, kUntagged},
        WriteCase{"LowerCaseMarkerGetsANewRecord", Kind::kFile, kLowerCaseMarker, Access::kDisk,
                  Set("SetTagYear", &Id3Tags::SetTagYear, "2004"), true,
                  kLowerCaseMarker + Tag("", "", "", "2004", "", kUnknown)},
        WriteCase{"LowerCaseMarkerRemoveChangesNothing", Kind::kFile, kLowerCaseMarker,
                  Access::kDisk, Remove(), false, kLowerCaseMarker},
        WriteCase{"HundredBytesSetChangesNothing", Kind::kFile, kShortWithMarker, Access::kDisk,
                  Set("SetTagTitle", &Id3Tags::SetTagTitle, "x"), false, kShortWithMarker},
        WriteCase{"HundredBytesRemoveChangesNothing", Kind::kFile, kShortWithMarker, Access::kDisk,
                  Remove(), false, kShortWithMarker},
        WriteCase{"UnwritableTaggedSetChangesNothing", Kind::kFile, kTagged, Access::kNoWrites,
                  Set("SetTagTitle", &Id3Tags::SetTagTitle, "x"), false, kTagged},
        WriteCase{"UnwritableTaggedRemoveChangesNothing", Kind::kFile, kTagged, Access::kNoWrites,
                  Remove(), false, kTagged},
        WriteCase{"UnwritableUntaggedSetChangesNothing", Kind::kFile, kUntagged, Access::kNoWrites,
                  Set("SetTagTitle", &Id3Tags::SetTagTitle, "x"), false, kUntagged},
        // Without reading the end of the file there is no telling whether a record is
        // there to overwrite, so nothing is appended either.
        WriteCase{"UnreadableSetChangesNothing", Kind::kFile, kUntagged, Access::kNoReads,
                  Set("SetTagTitle", &Id3Tags::SetTagTitle, "x"), false, kUntagged},
        WriteCase{"MissingSetCreatesNothing", Kind::kMissing, "", Access::kDisk,
                  Set("SetTagTitle", &Id3Tags::SetTagTitle, "x"), false, ""},
        WriteCase{"MissingRemoveCreatesNothing", Kind::kMissing, "", Access::kDisk, Remove(), false,
                  ""},
        WriteCase{"DirectorySetWritesNothing", Kind::kDirectory, "", Access::kDisk,
                  Set("SetTagTitle", &Id3Tags::SetTagTitle, "x"), false, ""}),
    [](const auto& info) { return info.param.name; });

// The first setter appends the record and the later ones find it, so the file grows by exactly one
// 128 bytes.
TEST(WriteTag, SettingEveryFieldInTurnAppendsOneRecord) {
  const test::TempDir dir;
  const std::string path = dir.Write("a.mp3", kUntagged);
  posix::PosixFiles disk;
  Id3Tags tags(disk);
  EXPECT_TRUE(tags.SetTagTitle(path, "T"));
  EXPECT_TRUE(tags.SetTagArtist(path, "A"));
  EXPECT_TRUE(tags.SetTagAlbum(path, "L"));
  EXPECT_TRUE(tags.SetTagYear(path, "2020"));
  EXPECT_TRUE(tags.SetTagComment(path, "C"));
  EXPECT_EQ(test::TempDir::Read(path), kUntagged + Tag("T", "A", "L", "2020", "C", kUnknown));
}

TEST(WriteTag, TextOutsideAsciiReadsBackAsWritten) {
  const test::TempDir dir;
  const std::string path = dir.Write("a.mp3", kTagged);
  posix::PosixFiles disk;
  Id3Tags tags(disk);
  ASSERT_TRUE(tags.SetTagTitle(path, "‹·›³² Ærø"));
  EXPECT_EQ(tags.TagTitle(path), "‹·›³² Ærø");
  // The length is kept: the title went into the existing record in its one-byte form and decodes
  // back to the same UTF-8.
  EXPECT_EQ(test::TempDir::Read(path).size(), kTagged.size());
}

// Permission bits stop an ordinary user only; for one who may write anything the refusing
// files above stand in.
TEST(WriteTag, PermissionsThatForbidWritingLeaveTheFileAlone) {
  // Permission bits do not stop root, so the test would prove nothing there.
  if (::geteuid() == 0) GTEST_SKIP() << "permission bits do not stop this user";
  const test::TempDir dir;
  const std::string read_only = dir.Write("read-only.mp3", kTagged);
  const std::string unreadable = dir.Write("unreadable.mp3", kUntagged);
  ::chmod(read_only.c_str(), 0444);
  ::chmod(unreadable.c_str(), 0);
  posix::PosixFiles disk;
  Id3Tags tags(disk);

  EXPECT_EQ(tags.TagTitle(read_only), "Song");
  EXPECT_FALSE(tags.SetTagTitle(read_only, "x"));
  EXPECT_FALSE(tags.RemoveTag(read_only));
  // Mode 0 makes reading fail, yet ReadTag is still expected to succeed, as in the kNoReads case.
  EXPECT_TRUE(tags.ReadTag(unreadable));
  EXPECT_FALSE(tags.SetTagTitle(unreadable, "x"));

  ::chmod(unreadable.c_str(), 0644);
  EXPECT_EQ(test::TempDir::Read(read_only), kTagged);
  EXPECT_EQ(test::TempDir::Read(unreadable), kUntagged);
}

TEST(WriteTag, ALinkedSongsTagIsReadButNeverWritten) {
  const test::TempDir dir;
  const std::string song =
      dir.Write("elsewhere/song.mp3", std::string(200, 'a') + "TAG" + std::string(125, ' '));
  const std::string before = test::TempDir::Read(song);
  const std::string link = dir / "link.mp3";
  std::filesystem::create_symlink(song, link);
  posix::PosixFiles disk;
  // The same check as in raw_file_test, here with a PosixFiles passed in explicitly.
  Id3Tags tags(disk);
  EXPECT_TRUE(tags.ReadTag(link));
  EXPECT_FALSE(tags.SetTagTitle(link, "Mine now"));
  EXPECT_FALSE(tags.RemoveTag(link));
  EXPECT_EQ(test::TempDir::Read(song), before);
}

// ----- The record in memory --------------------------------------------------------------

TEST(TagRecord, AssigningCutsOrPadsToTheWidthInCharacters) {
  struct Case {
    TagField field;
    std::string text;
    std::string held;
  };
  // Widths count characters: 31 'é' keep 30, though each is two bytes in UTF-8. An inner zero byte
  // is kept and counts as one, and an empty year becomes four spaces.
  const Case cases[] = {
      {TagField::kTitle, "abc", Padded("abc", 30)},
      {TagField::kArtist, k35Letters, k35Letters.substr(0, 30)},
      {TagField::kComment, Repeated("é", 31), Repeated("é", 30)},
      {TagField::kYear, "123456", "1234"},
      {TagField::kYear, "", "    "},
      {TagField::kAlbum, "a\0b"s, "a\0b"s + std::string(27, ' ')},
  };
  for (const Case& c : cases) {
    TagRecord record;
    record.SetField(c.field, c.text);
    EXPECT_EQ(record.Field(c.field), c.held) << c.text;
  }
}

}  // namespace
}  // namespace jelt::id3tag
