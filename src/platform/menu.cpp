#include "platform/menu.h"

namespace jelt::platform {

namespace {

// The path from the menu's items down to the item of that name, for a menu that is const or
// not; false, with the path empty, when there is none.
template <typename Item>
bool PathTo(Item& menu, std::string_view name, std::vector<Item*>& path) {
  for (Item& item : menu.items) {
    path.push_back(&item);
    if (item.name == name || PathTo(item, name, path)) return true;
    path.pop_back();
  }
  return false;
}

}  // namespace

const MenuItem* Menu::Find(std::string_view name) const {
  std::vector<const MenuItem*> path;
  return PathTo(top_, name, path) ? path.back() : nullptr;
}

const MenuItem* Menu::Reachable(std::string_view name) const {
  std::vector<const MenuItem*> path;
  if (!PathTo(top_, name, path)) return nullptr;
  for (const MenuItem* item : path) {
    if (!item->enabled) return nullptr;
  }
  return path.back();
}

bool Menu::SetEnabled(std::string_view name, bool enabled) {
  return SetState(name, &MenuItem::enabled, enabled);
}

bool Menu::SetChecked(std::string_view name, bool checked) {
  return SetState(name, &MenuItem::checked, checked);
}

bool Menu::SetState(std::string_view name, bool MenuItem::*state, bool value) {
  std::vector<MenuItem*> path;
  if (!PathTo(top_, name, path)) return false;
  Assign(path.back()->*state, value);
  return true;
}

}  // namespace jelt::platform
