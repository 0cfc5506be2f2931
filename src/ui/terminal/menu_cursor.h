// A popup menu while it is open in the terminal: which submenus are open, and which item is
// highlighted on the innermost one. Up and Down move the highlight over the items (past the
// separators, round from one end to the other), Right or Enter opens a submenu, Enter
// chooses an item that can be chosen, Left or Escape closes the innermost submenu, and Escape
// on the menu's own level closes the menu with nothing chosen. The menu takes every key
// while it is open. A click on an item highlights it and does what Enter does; a click on
// the rule above the items does what Escape does.
#pragma once

#include <vector>

#include "platform/menu.h"
#include "ui/terminal/html_render.h"
#include "ui/terminal/terminal_keys.h"
#include "ui/terminal/terminal_panel.h"

namespace jelt::ui {

// The keys an open menu takes.
std::vector<KeyHint> MenuKeys();

class MenuCursor {
 public:
  explicit MenuCursor(const platform::Menu& menu);

  void HandleKey(const Key& key);
  // A left click on one of its lines (as Lines draws them, from 0).
  void HandleClick(int line);

  // Whether the menu closed, with an item chosen or without.
  bool Done() const { return done_; }
  // The item chosen; null while the menu is open and after it closed with nothing chosen.
  const platform::MenuItem* Chosen() const { return chosen_; }

  // The innermost open level: a rule that names the way to it, each item on a line with the
  // highlighted one marked, and the keys.
  std::vector<StyledText> Lines(int columns) const;

 private:
  // The items of the innermost open level.
  const std::vector<platform::MenuItem>& Items() const;
  const platform::MenuItem* Highlighted() const;
  void Step(int direction);
  void Open();
  void Close();

  const platform::Menu& menu_;
  // The highlighted item of each open level, the menu's own first; -1 on a level with
  // nothing but separators.
  std::vector<int> highlighted_;
  bool done_ = false;
  const platform::MenuItem* chosen_ = nullptr;
};

}  // namespace jelt::ui
