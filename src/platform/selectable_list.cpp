/*
 * Keeps the items and the selection index in step: each change calls Changed, and ReplaceItems and
 * ClearItems reset the selection to -1 because the old index may no longer fit.
 */
#include "platform/selectable_list.h"

#include "platform/text.h"

namespace jelt::platform {

namespace {
// Lets List return a reference even for an index outside the list.
const std::string kNoItem;
}

const std::string& SelectableList::List(int index) const {
  if (index < 0 || index >= ListCount()) return kNoItem;
  return items_[static_cast<std::size_t>(index)];
}

bool SelectableList::SetListIndex(int index) {
  if (index < -1 || index >= ListCount()) return false;
  // Selecting the index already selected succeeds without Changed or a Click.
  if (index == list_index_) return true;
  list_index_ = index;
  Changed();
  if (index >= 0) Raise(Event::kClick, {.index = index});
  return true;
}

bool SelectableList::SelectName(std::string_view name) {
  const int index = IndexOfName(items_, name);
  return index >= 0 && SetListIndex(index);
}

void SelectableList::ReplaceItems(std::vector<std::string> items) {
  items_ = std::move(items);
  list_index_ = -1;
  Changed();
}

void SelectableList::ClearItems() {
  items_.clear();
  list_index_ = -1;
  Changed();
}

}  // namespace jelt::platform
