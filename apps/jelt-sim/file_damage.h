// Whether what a run did to the files of its world was within what the member's commands
// allow: every entry is as it was, or changed in a way that a command he gave names.
#pragma once

#include <set>
#include <string>
#include <vector>

#include "tree_snapshot.h"

namespace jelt::scenario {

// What the member's commands allowed, by paths relative to the snapshots' root.
struct FileLicence {
  // The program's own files (its settings), which it may write, make and replace at will.
  std::set<std::string> own_files;
  // The directory of the songs whose tags the commands may write or remove.
  std::string music_directory;
  // Whether a command wrote or removed a tag: a song of the music directory may then
  // differ in its tag alone, the last 128 bytes that begin with "TAG".
  bool tags_changed = false;
  // Songs that "delmp3" deleted while they played: each may be gone.
  std::set<std::string> deletable;
};

// Each change from `before` to `after` that the licence does not allow, in words
// ("home/music/a.mp3 changed outside its tag").
std::vector<std::string> FileDamage(const TreeSnapshot& before, const TreeSnapshot& after,
                                    const FileLicence& licence);

}  // namespace jelt::scenario
