/*
 * Walks a directory tree recursively and records each entry under its path relative to the root,
 * classifying it by its own status so that links are never followed, and reading each regular file
 * whole.
 */
#include "tree_snapshot.h"

#include <filesystem>
#include <fstream>
#include <sstream>

namespace jelt::scenario {

namespace {

std::string Bytes(const std::filesystem::path& path) {
  std::ifstream file(path, std::ios::binary);
  std::ostringstream bytes;
  bytes << file.rdbuf();
  return bytes.str();
}

TreeEntry EntryAt(const std::filesystem::directory_entry& entry) {
  std::error_code error;
  // symlink_status reports a link as a link, and a named pipe falls to kOther without ever being
  // opened.
  const std::filesystem::file_status status = entry.symlink_status(error);
  if (std::filesystem::is_symlink(status)) {
    return {TreeEntry::Kind::kLink, std::filesystem::read_symlink(entry.path(), error).string()};
  }
  if (std::filesystem::is_regular_file(status)) return {TreeEntry::Kind::kFile, Bytes(entry)};
  if (std::filesystem::is_directory(status)) return {TreeEntry::Kind::kDirectory, ""};
  return {TreeEntry::Kind::kOther, ""};
}

}  // namespace

TreeSnapshot TakeSnapshot(const std::string& root) {
  TreeSnapshot snapshot;
  std::error_code error;
  // The walk ends quietly at the first error, so the snapshot can hold only part of the tree.
  for (std::filesystem::recursive_directory_iterator it(root, error), end; !error && it != end;
       it.increment(error)) {
    snapshot[it->path().lexically_relative(root).string()] = EntryAt(*it);
  }
  return snapshot;
}

}  // namespace jelt::scenario
