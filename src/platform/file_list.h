// A file list control: the ordinary files of one directory whose names match a pattern,
// sorted by name with letter case ignored, and a selection (-1 for none).
//
// The pattern's wildcards are those of the platform's file search: "*" any run, "?" one
// character, letter case ignored. Hidden files (names that begin with ".") are not listed;
// a directory that cannot be read lists nothing.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/files.h"
#include "platform/selectable_list.h"

namespace jelt::platform {

class FileList final : public SelectableList {
 public:
  // The files must outlive the list.
  FileList(Files& files, std::string pattern) : files_(&files), pattern_(std::move(pattern)) {}

  const std::string& Path() const { return path_; }
  // Points the list at a directory and lists it. Returns false when the directory cannot
  // be read; the list then holds nothing, but keeps the new path.
  bool SetPath(std::string_view path);
  // Lists the directory again, taking in files added or removed since.
  void Refresh();

  const std::string& Pattern() const { return pattern_; }

  // The selected file's name, or "" with nothing selected.
  const std::string& FileName() const { return List(ListIndex()); }
  // Clears the selection (the toolkit's "file name" set to empty).
  void ClearFileName() { SetListIndex(-1); }

 private:
  // The names the directory holds now, in the list's order.
  std::vector<std::string> ListedNames() const;

  Files* files_;
  std::string path_;
  std::string pattern_;
};

// Whether a file name matches a file-search pattern ("*", "?", case ignored).
bool FileNameMatches(std::string_view name, std::string_view pattern);

}  // namespace jelt::platform
