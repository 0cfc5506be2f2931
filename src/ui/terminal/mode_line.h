// The main window's mode line as the player panel draws it: the three mode buttons, the
// chosen one marked, then the window's "Menu" and "PLay List" labels, as one line that fits
// the panel's width. The line tightens its spacing before it leaves anything out, and then
// leaves out whole items from its right end, so that no label is shown cut; the keys of the
// panel reach what is left out. A click finds what is under it on the same layout.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "platform/option_group.h"
#include "ui/terminal/html_render.h"

namespace jelt::ui {

class ModeLine {
 public:
  // What a part of the line stands for: a mode button, or a label of the window by name.
  struct Target {
    std::optional<int> mode;
    std::string_view label;
  };

  ModeLine(const platform::OptionGroup& modes, int columns);

  const StyledText& Line() const { return line_; }
  // What a click on a column (from 1) falls on; nullopt for none.
  std::optional<Target> At(int column) const;

 private:
  struct Item {
    StyledText text;
    Target target;
    int first_column = 0;  // from 1
    int columns = 0;
  };

  std::vector<Item> items_;
  StyledText line_;
};

}  // namespace jelt::ui
