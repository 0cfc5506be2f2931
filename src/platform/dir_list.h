// A directory list control: the directory it shows. Pointing it at a directory that does
// not exist or cannot be read is refused, and it keeps the one it had.
#pragma once

#include <string>
#include <string_view>

#include "platform/control.h"
#include "platform/files.h"

namespace jelt::platform {

class DirList final : public Control {
 public:
  // A new list shows the process's current directory. The files must outlive the list.
  explicit DirList(Files& files);

  // The path as it was set (a new list's is absolute), without a trailing separator
  // except for the root.
  const std::string& Path() const { return path_; }
  bool SetPath(std::string_view path);

 private:
  Files* files_;
  std::string path_;
};

}  // namespace jelt::platform
