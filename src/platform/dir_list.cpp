/*
 * Holds the directory a list shows, starting from the tidied current directory; SetPath swaps it
 * only for a readable one.
 */
#include "platform/dir_list.h"

namespace jelt::platform {

DirList::DirList(Files& files)
    : files_(&files), path_(files.Paths().TidyDirectory(files.CurrentDirectory())) {}

bool DirList::SetPath(std::string_view path) {
  const std::string wanted = files_->Paths().TidyDirectory(path);
  if (wanted.empty() || !files_->IsReadableDirectory(wanted)) return false;
  Assign(path_, wanted);
  return true;
}

}  // namespace jelt::platform
