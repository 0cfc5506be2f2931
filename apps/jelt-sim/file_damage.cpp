#include "file_damage.h"

#include <filesystem>

namespace jelt::scenario {

namespace {

constexpr std::size_t kTagBytes = 128;

// A file's bytes without the ID3v1 tag at its end, if it has one.
std::string_view WithoutTag(std::string_view bytes) {
  if (bytes.size() >= kTagBytes && bytes.substr(bytes.size() - kTagBytes, 3) == "TAG")
    bytes.remove_suffix(kTagBytes);
  return bytes;
}

// A block of 128 bytes at a file's end that a tag command may leave: a tag, or a tag
// blanked in its place (zero bytes but its last, the genre).
bool TagBlock(std::string_view block) {
  return block.substr(0, 3) == "TAG" || block.find_first_not_of('\0') >= kTagBytes - 1;
}

// Whether the file is as it was but in its tag: its bytes before the tag are kept, and
// what follows them is tags, written or blanked. A tag written into a file whose tag was
// blanked comes after the blanked one.
bool TagAloneChanged(const TreeEntry& before, const TreeEntry& after) {
  if (before.kind != TreeEntry::Kind::kFile || after.kind != TreeEntry::Kind::kFile) return false;
  const std::string_view untagged = WithoutTag(before.content);
  std::string_view tags = after.content;
  if (tags.substr(0, untagged.size()) != untagged) return false;
  tags.remove_prefix(untagged.size());
  if (tags.empty() || tags.size() % kTagBytes != 0) return false;
  for (; !tags.empty(); tags.remove_prefix(kTagBytes)) {
    if (!TagBlock(tags.substr(0, kTagBytes))) return false;
  }
  return true;
}

bool InDirectory(const std::string& path, const std::string& directory) {
  return std::filesystem::path(path).parent_path() == directory;
}

// What became of one path, in words; empty when the licence allows it.
std::string Damage(const std::string& path, const TreeEntry* before, const TreeEntry* after,
                   const FileLicence& licence) {
  if (licence.own_files.count(path) != 0) return "";
  if (after == nullptr) return licence.deletable.count(path) != 0 ? "" : path + " is gone";
  if (before == nullptr) return path + " appeared";
  if (*before == *after) return "";
  if (licence.tags_changed && InDirectory(path, licence.music_directory) &&
      TagAloneChanged(*before, *after)) {
    return "";
  }
  return path + (TagAloneChanged(*before, *after) ? " had its tag changed" : " changed");
}

}  // namespace

std::vector<std::string> FileDamage(const TreeSnapshot& before, const TreeSnapshot& after,
                                    const FileLicence& licence) {
  std::set<std::string> paths;
  for (const auto& [path, entry] : before)
    paths.insert(path);
  for (const auto& [path, entry] : after)
    paths.insert(path);
  std::vector<std::string> damage;
  for (const std::string& path : paths) {
    const auto was = before.find(path);
    const auto is = after.find(path);
    const std::string found = Damage(path, was == before.end() ? nullptr : &was->second,
                                     is == after.end() ? nullptr : &is->second, licence);
    if (!found.empty()) damage.push_back(found);
  }
  return damage;
}

}  // namespace jelt::scenario
