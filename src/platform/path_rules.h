// How a file system spells its paths: which characters separate names, which root a path
// starts from, and whether two names that differ in letter case name one entry. Each file
// system gives its own rules (Files::Paths); what is built on them here (joining, tidying,
// going up, telling whether a path lies in a directory) is the same for all of them, so that
// the program's logic never takes one system's spelling for granted.
//
// Linux: one root, "/"; only "/" separates; letter case tells names apart.
// Windows: a drive's root ("C:\"), a share of a server ("\\server\share\"), and "\" for the
// root of the current drive; "\" and "/" both separate; names are compared as the file
// system compares them, without letter case.
//
// Paths are taken as written: "." and ".." are names like any other, and nothing is looked
// up on the disk.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace jelt::platform {

class PathRules {
 public:
  virtual ~PathRules() = default;

  // The separator written between a directory and a name.
  virtual char Separator() const = 0;
  virtual bool IsSeparator(char c) const = 0;
  // How many characters at the front of the path name the place it starts from, with the
  // one separator that follows them: "/" on Linux; "C:\", "C:" (the current directory of a
  // drive), "\\server\share\" or "\" on Windows. 0 for a path that starts from the current
  // directory.
  virtual std::size_t RootLength(std::string_view path) const = 0;
  // Whether two names name the same entry of a directory.
  virtual bool SameName(std::string_view a, std::string_view b) const = 0;

  // The directory, a separator and the name, plainly put together: nothing is added or
  // removed otherwise, so a root gives a doubled separator ("C:\\a.mp3", "//a.mp3"), which
  // both systems read as one, and an empty directory gives the name at the root.
  std::string JoinPath(std::string_view directory, std::string_view name) const;
  // The directory without trailing separators, except for the one that ends its root.
  std::string TidyDirectory(std::string_view directory) const;
  // The directory that holds the path: its last name and the separators around it gone. A
  // root is its own parent, and a lone name has "" (the current directory).
  std::string ParentDirectory(std::string_view path) const;
  // Whether the path names a root and nothing below it.
  bool IsRoot(std::string_view path) const;
  // Whether the path is the directory or lies anywhere below it, roots and names compared
  // as the file system compares them.
  bool IsWithin(std::string_view path, std::string_view directory) const;
};

}  // namespace jelt::platform
