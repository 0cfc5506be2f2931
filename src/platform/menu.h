// A menu: a tree of items that pops up at the pointer (UiHost::PopupMenu). Each item has the
// name the form gives it, a caption, whether it can be chosen and whether it carries a check
// mark, and what choosing it does; an item with items of its own opens a submenu, and the
// caption "-" makes a separator line. The tree is built with the form; afterwards only the
// items' states change, through the menu, which tells the form.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/control.h"

namespace jelt::platform {

struct MenuItem {
  std::string name;
  std::string caption;
  std::function<void()> action = nullptr;
  std::vector<MenuItem> items = {};
  bool enabled = true;
  bool checked = false;

  bool IsSeparator() const { return caption == "-"; }
  bool HasSubmenu() const { return !items.empty(); }
  // Whether choosing it runs an action: an enabled item that is neither a separator nor a
  // submenu.
  bool CanBeChosen() const { return enabled && !IsSeparator() && !HasSubmenu(); }
};

class Menu final : public Control {
 public:
  // The menu's own item is its top: its name and caption name the menu, its items are what
  // pops up.
  explicit Menu(MenuItem top) : top_(std::move(top)) {}

  const MenuItem& Top() const { return top_; }
  // The item of that name anywhere in the tree; null when there is none.
  const MenuItem* Find(std::string_view name) const;
  // The item of that name when it and every submenu on the way to it are enabled, so that a
  // person could reach and choose it; null otherwise.
  const MenuItem* Reachable(std::string_view name) const;

  // Each is false for a name the tree does not hold.
  bool SetEnabled(std::string_view name, bool enabled);
  bool SetChecked(std::string_view name, bool checked);

 private:
  // Sets one of an item's states (enabled, checked).
  bool SetState(std::string_view name, bool MenuItem::*state, bool value);

  MenuItem top_;
};

}  // namespace jelt::platform
