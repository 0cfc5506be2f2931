// What a directory tree holds at one moment: every entry by its path relative to the root,
// with its kind and, for a file, its bytes, for a link, its target. A named pipe is noted
// and never opened, since an open to read it waits for a writer.
#pragma once

#include <map>
#include <string>

namespace jelt::scenario {

struct TreeEntry {
  enum class Kind { kFile, kLink, kDirectory, kOther };
  Kind kind = Kind::kOther;
  // A file's bytes, a link's target.
  std::string content;

  bool operator==(const TreeEntry&) const = default;
};

using TreeSnapshot = std::map<std::string, TreeEntry>;

TreeSnapshot TakeSnapshot(const std::string& root);

}  // namespace jelt::scenario
