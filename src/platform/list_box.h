// A list box: items that code adds one by one, and a selection.
#pragma once

#include <string>

#include "platform/selectable_list.h"

namespace jelt::platform {

class ListBox final : public SelectableList {
 public:
  void AddItem(std::string item) { AppendItem(std::move(item)); }
  void Clear() { ClearItems(); }
  // The selected item, or "" with nothing selected.
  const std::string& Text() const { return List(ListIndex()); }
};

}  // namespace jelt::platform
