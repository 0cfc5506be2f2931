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

// Whether the file is as it was but in the 128 bytes of its tag: a tag added at its end,
// rewritten, or blanked (a blanked tag keeps its place but not its "TAG").
bool TagAloneChanged(const TreeEntry& before, const TreeEntry& after) {
  if (before.kind != TreeEntry::Kind::kFile || after.kind != TreeEntry::Kind::kFile) return false;
  const std::string_view untagged = WithoutTag(before.content);
  const std::string_view now = after.content;
  return now.size() == untagged.size() + kTagBytes && now.substr(0, untagged.size()) == untagged;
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
