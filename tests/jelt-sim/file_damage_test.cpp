// What a run may do to the files of its world: every change is named, but those that the
// member's commands allow (his settings, a song's tag, the song that "delmp3" deleted).
#include "file_damage.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace jelt::scenario {
namespace {

// Wraps bytes as a regular-file entry, so each snapshot below can be written as a list of path and
// entry pairs.
TreeEntry File(std::string bytes) {
  return {TreeEntry::Kind::kFile, std::move(bytes)};
}

// An ID3v1 tag: "TAG" and 125 bytes of fields.
std::string Tag(char fill) {
  // 3 + 125 = 128 bytes, the size of an ID3v1 tag at the end of a file; tags made with different
  // fills differ only in their fields.
  return "TAG" + std::string(125, fill);
}

// The bytes before any tag; one case changes only its first byte, so the change lies outside the
// tag.
const std::string kAudio(300, 'a');

// A case's two snapshots, whether the licence says a tag command ran, and the exact messages
// expected (empty when every change is allowed).
struct DamageCase {
  const char* what;
  TreeSnapshot before;
  TreeSnapshot after;
  bool tags_changed;
  std::vector<std::string> damage;
};

TEST(FileDamageTest, NamesEveryChangeThatNoCommandAllows) {
  // A link's entry holds its target text in place of bytes, so retargeting it is named as a change
  // even with tags_changed set.
  const TreeEntry link_to_a{TreeEntry::Kind::kLink, "../keep/a.mp3"};
  const TreeEntry link_to_b{TreeEntry::Kind::kLink, "../keep/b.mp3"};
  const std::vector<DamageCase> cases = {
      {"nothing changed",
       {{"music/s.mp3", File(kAudio)}},
       {{"music/s.mp3", File(kAudio)}},
       false,
       {}},
      {"the settings", {{"jelt.ini", File("a")}}, {{"jelt.ini", File("b")}}, false, {}},
      {"a new settings file", {}, {{"user-settings.ini", File("x")}}, false, {}},
      {"a tag rewritten after a tag command",
       {{"music/s.mp3", File(kAudio + Tag('x'))}},
       {{"music/s.mp3", File(kAudio + Tag('y'))}},
       true,
       {}},
      {"a tag rewritten with no tag command",
       {{"music/s.mp3", File(kAudio + Tag('x'))}},
       {{"music/s.mp3", File(kAudio + Tag('y'))}},
       false,
       {"music/s.mp3 had its tag changed"}},
      {"a tag added at the end",
       {{"music/s.mp3", File(kAudio)}},
       {{"music/s.mp3", File(kAudio + Tag('y'))}},
       true,
       {}},
      {"a tag blanked in its place",
       {{"music/s.mp3", File(kAudio + Tag('x'))}},
       {{"music/s.mp3", File(kAudio + std::string(127, '\0') + "\xff")}},
       true,
       {}},
      {"a tag blanked, then a new one written after it",
       {{"music/s.mp3", File(kAudio + Tag('x'))}},
       {{"music/s.mp3", File(kAudio + std::string(127, '\0') + "\xff" + Tag('y'))}},
       true,
       {}},
      {"bytes that are no tag added after the tag",
       {{"music/s.mp3", File(kAudio + Tag('x'))}},
       {{"music/s.mp3", File(kAudio + Tag('x') + std::string(128, 'a'))}},
       true,
       {"music/s.mp3 changed"}},
      {"the tag cut off",
       {{"music/s.mp3", File(kAudio + Tag('x'))}},
       {{"music/s.mp3", File(kAudio)}},
       true,
       {"music/s.mp3 changed"}},
      {"the sound before the tag",
       {{"music/s.mp3", File(kAudio + Tag('x'))}},
       {{"music/s.mp3", File("b" + kAudio.substr(1) + Tag('x'))}},
       true,
       {"music/s.mp3 changed"}},
      {"the last bytes of an untagged song",
       {{"music/s.mp3", File(kAudio + std::string(128, 'a'))}},
       {{"music/s.mp3", File(kAudio + Tag('y'))}},
       true,
       {"music/s.mp3 changed"}},
      {"a tag outside the songs' directory",
       {{"keep/a.mp3", File(kAudio + Tag('x'))}},
       {{"keep/a.mp3", File(kAudio + Tag('y'))}},
       true,
       {"keep/a.mp3 had its tag changed"}},
      {"a song gone", {{"music/s.mp3", File(kAudio)}}, {}, false, {"music/s.mp3 is gone"}},
      {"the song that delmp3 deleted", {{"music/played.mp3", File(kAudio)}}, {}, false, {}},
      {"a file that appeared",
       {},
       {{"music/new.mp3", File(kAudio)}},
       false,
       {"music/new.mp3 appeared"}},
      {"a link turned elsewhere",
       {{"music/l.mp3", link_to_a}},
       {{"music/l.mp3", link_to_b}},
       true,
       {"music/l.mp3 changed"}},
      {"a link made a file",
       {{"music/l.mp3", link_to_a}},
       {{"music/l.mp3", File(kAudio)}},
       true,
       {"music/l.mp3 changed"}},
  };
  // Every case gets the same licence, so only the snapshots and tags_changed differ between cases.
  for (const DamageCase& c : cases) {
    FileLicence licence;
    // Both settings files may change or appear, as the "the settings" and "a new settings file"
    // cases show.
    licence.own_files = {"jelt.ini", "user-settings.ini"};
    // Tag changes pass only under this directory: the same rewrite of keep/a.mp3 is named.
    licence.music_directory = "music";
    licence.tags_changed = c.tags_changed;
    // Only this path may vanish unnamed; music/s.mp3 going is reported as "is gone".
    licence.deletable = {"music/played.mp3"};
    // The whole vector is compared, so the messages' order and wording both matter; c.what names
    // the failing case.
    EXPECT_EQ(FileDamage(c.before, c.after, licence), c.damage) << c.what;
  }
}

}  // namespace
}  // namespace jelt::scenario
