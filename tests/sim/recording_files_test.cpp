#include "sim/recording_files.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "aolwin/window_utils.h"
#include "contracts/path_rules_cases.h"
#include "id3tag/id3_tags.h"
#include "platform/ini_file.h"
#include "posix/posix_files.h"
#include "support/bare_desktop.h"
#include "support/temp_dir.h"

namespace jelt::sim {
namespace {

using Kind = FileEvent::Kind;

const std::string kAudio(300, 'a');

// What a host is told at one time: each event's kind and file name.
using Told = std::vector<std::pair<Kind, std::string>>;

// Two untagged songs, a.mp3 and b.mp3, reached through the recording files, and what the
// host was told each time it took the record.
struct Songs {
  Songs() {
    dir.Write("a.mp3", kAudio);
    dir.Write("b.mp3", kAudio);
  }

  std::string Path(const std::string& name) const { return dir / name; }
  void SetTitle(const std::string& name) { tags.SetTagTitle(Path(name), "Title"); }
  void Tell() {
    Told now;
    for (const FileEvent& event : files.Record().Take())
      now.emplace_back(event.kind, std::filesystem::path(event.path).filename().string());
    told.push_back(now);
  }

  test::TempDir dir;
  test::BareDesktop world;
  posix::PosixFiles disk;
  RecordingFiles files{disk, world.faults};
  id3tag::Id3Tags tags{files};
  std::vector<Told> told;
};

// A host takes the record whenever it is about to tell something else: each change of a
// tag, however many writes it takes, must come out as one event, before what followed.
TEST(RecordingFiles, RecordsOneEventForEachRunOfWritesIntoOneFile) {
  const struct {
    const char* what;
    std::function<void(Songs&)> steps;
    std::vector<Told> told;
  } cases[] = {
      {"the editor's five setters",
       [](Songs& s) {
         const std::string path = s.Path("a.mp3");
         s.tags.SetTagArtist(path, "A");
         s.tags.SetTagAlbum(path, "L");
         s.tags.SetTagTitle(path, "T");
         s.tags.SetTagYear(path, "2002");
         s.tags.SetTagComment(path, "C");
         s.Tell();
       },
       {{{Kind::kWritten, "a.mp3"}}}},
      {"one file, another, the first again",
       [](Songs& s) {
         s.SetTitle("a.mp3");
         s.SetTitle("b.mp3");
         s.SetTitle("a.mp3");
         s.Tell();
       },
       {{{Kind::kWritten, "a.mp3"}, {Kind::kWritten, "b.mp3"}, {Kind::kWritten, "a.mp3"}}}},
      {"told between two changes of one file",
       [](Songs& s) {
         s.SetTitle("a.mp3");
         s.Tell();
         s.SetTitle("a.mp3");
         s.Tell();
       },
       {{{Kind::kWritten, "a.mp3"}}, {{Kind::kWritten, "a.mp3"}}}},
      {"a tag removed where there was none, reads, a missing file",
       [](Songs& s) {
         s.tags.RemoveTag(s.Path("a.mp3"));
         s.tags.TagTitle(s.Path("b.mp3"));
         s.SetTitle("missing.mp3");
         s.Tell();
       },
       {{}}},
      {"a write, then a wipe of the same file",
       [](Songs& s) {
         s.SetTitle("a.mp3");
         aolwin::WipeFile(s.files, s.Path("a.mp3"));
         s.Tell();
       },
       {{{Kind::kWritten, "a.mp3"}, {Kind::kWiped, "a.mp3"}}}},
      {"a link and a missing file wiped",
       [](Songs& s) {
         std::filesystem::create_symlink(s.Path("b.mp3"), s.Path("link.mp3"));
         aolwin::WipeFile(s.files, s.Path("link.mp3"));
         aolwin::WipeFile(s.files, s.Path("missing.mp3"));
         s.Tell();
       },
       {{{Kind::kRemoved, "link.mp3"}}}},
  };
  for (const auto& c : cases) {
    Songs songs;
    c.steps(songs);
    EXPECT_EQ(songs.told, c.told) << c.what;
  }
}

// The program's paths are the disk's own, so they are spelt as the disk spells them.
TEST(RecordingFiles, SpellsPathsAsTheDiskDoes) {
  Songs songs;
  test::ExpectPathRules(songs.files.Paths(), &test::PathCase::on_linux);
}

// A failed open or write leaves the file as it was and records nothing; a wipe whose
// writes fail still deletes what it took, as a wipe that begins writing always does.
TEST(RecordingFiles, FailsOpensAndWritesWhereThePlanSays) {
  const std::string kSettings = "[S]\r\nk=1\r\n";
  const struct {
    const char* what;
    bool open_fails;
    std::function<bool(Songs&)> step;
    bool done;
    std::optional<std::string> after;  // a.mp3's bytes, or nothing when it is gone
    Told told;
  } cases[] = {
      {"a tag written, the open failing",
       true,
       [](Songs& s) { return s.tags.SetTagTitle(s.Path("a.mp3"), "T"); },
       false,
       kAudio,
       {}},
      {"a tag written, the write failing",
       false,
       [](Songs& s) { return s.tags.SetTagTitle(s.Path("a.mp3"), "T"); },
       false,
       kAudio,
       {}},
      {"a tag read, the open failing",
       true,
       [](Songs& s) {
         s.dir.Write("a.mp3", kAudio + "TAG" + std::string(125, 'x'));
         return s.tags.TagTitle(s.Path("a.mp3")).empty();
       },
       true,
       kAudio + "TAG" + std::string(125, 'x'),
       {}},
      {"a wipe, the open failing",
       true,
       [](Songs& s) {
         return aolwin::WipeFile(s.files, s.Path("a.mp3")) == platform::WipeResult::kNotDeleted;
       },
       true,
       kAudio,
       {}},
      {"a wipe, the writes failing",
       false,
       [](Songs& s) {
         return aolwin::WipeFile(s.files, s.Path("a.mp3")) == platform::WipeResult::kRemoved;
       },
       true,
       std::nullopt,
       {{Kind::kRemoved, "a.mp3"}}},
      {"settings written, the write failing",
       false,
       [&](Songs& s) {
         s.dir.Write("a.mp3", kSettings);
         return platform::WriteProfileString(s.files, s.Path("a.mp3"), "S", "k", "2");
       },
       false,
       kSettings,
       {}},
  };
  for (const auto& c : cases) {
    Songs songs;
    FaultPlan& plan = songs.world.faults;
    if (c.open_fails) {
      plan.FailFileOpens(songs.Path("a.mp3"), true);
    } else {
      plan.FailFileWrites(songs.Path("a.mp3"), true);
    }
    EXPECT_EQ(c.step(songs), c.done) << c.what;
    const std::string path = songs.Path("a.mp3");
    EXPECT_EQ(std::filesystem::exists(path), c.after.has_value()) << c.what;
    if (c.after) {
      EXPECT_EQ(test::TempDir::Read(path), *c.after) << c.what;
    }
    songs.Tell();
    EXPECT_EQ(songs.told, std::vector<Told>{c.told}) << c.what;
  }
}

}  // namespace
}  // namespace jelt::sim
