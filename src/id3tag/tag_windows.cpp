/*
 * Holds the two tag windows; each FormHolder builds its form on demand from the context copied
 * into this object.
 */
#include "id3tag/tag_windows.h"

namespace jelt::id3tag {

TagWindows::TagWindows(const TagWindowsContext& context)
    : context_(context),
      form9_(context_.forms, [this] { return std::make_shared<TagViewer>(context_); }),
      form10_(context_.forms, [this] { return std::make_shared<TagEditor>(context_); }) {}

TagViewer& TagWindows::ShowForm9() {
  form9_.Unload();
  return form9_.Show();
}

TagEditor& TagWindows::ShowForm10() {
  return form10_.Show();
}

}  // namespace jelt::id3tag
