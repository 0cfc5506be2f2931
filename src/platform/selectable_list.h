// What a list box and a file list share: items in order and a selection (-1 for none). A
// selection outside the list is refused and leaves the one there was; setting a new selection
// raises the list's Click, whether a person or code set it.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/control.h"

namespace jelt::platform {

class SelectableList : public Control {
 public:
  int ListCount() const { return static_cast<int>(items_.size()); }
  // The item at index, or "" outside the list.
  const std::string& List(int index) const;
  const std::vector<std::string>& Items() const { return items_; }

  int ListIndex() const { return list_index_; }
  // Selects an index; -1 clears the selection. An index outside -1 .. count - 1 is refused:
  // false, and the selection stays.
  bool SetListIndex(int index);
  // Selects the first item equal to the name, letter case ignored. Returns false, and leaves
  // the selection as it was, when no item is equal.
  bool SelectName(std::string_view name);

 protected:
  ~SelectableList() = default;

  // New items in place of the old ones, or none; nothing is selected then. Clearing keeps
  // the room the items took, for a list that is filled again item by item.
  void ReplaceItems(std::vector<std::string> items);
  void ClearItems();
  void AppendItem(std::string item) {
    items_.push_back(std::move(item));
    Changed();
  }

 private:
  std::vector<std::string> items_;
  int list_index_ = -1;
};

}  // namespace jelt::platform
