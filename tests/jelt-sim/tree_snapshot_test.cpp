// A snapshot holds every entry under the root by its kind: a file's bytes, a link's target
// (never what it points to), and a named pipe without opening it, which would wait for ever.
#include "tree_snapshot.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "support/temp_dir.h"

namespace jelt::scenario {
namespace {

TEST(TreeSnapshotTest, TakesEachEntryByItsKindWithoutFollowingLinksOrOpeningPipes) {
  const test::TempDir dir;
  dir.Write("music/a.mp3", "bytes");
  dir.Fifo("music/pipe.mp3");
  std::filesystem::create_symlink("../keep/gone.mp3", dir / "music/link.mp3");
  const TreeSnapshot expected = {
      {"music", {TreeEntry::Kind::kDirectory, ""}},
      {"music/a.mp3", {TreeEntry::Kind::kFile, "bytes"}},
      {"music/link.mp3", {TreeEntry::Kind::kLink, "../keep/gone.mp3"}},
      {"music/pipe.mp3", {TreeEntry::Kind::kOther, ""}},
  };
  EXPECT_EQ(TakeSnapshot(dir.Path().string()), expected);
}

}  // namespace
}  // namespace jelt::scenario
