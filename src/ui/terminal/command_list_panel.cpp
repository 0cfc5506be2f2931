/*
 * Shows the "List1" list box of its window as a read-only panel. Each render reads the count and
 * items afresh, while list_ keeps the scroll position between renders. Wheel and scroll keys move
 * only that position and send nothing to the program.
 */
#include "ui/terminal/command_list_panel.h"

namespace jelt::ui {

namespace {}  // namespace

std::vector<KeyHint> CommandListPanel::Keys() const {
  return {{"↑ ↓ PgUp PgDn Home End", "scroll"}};
}

std::vector<StyledText> CommandListPanel::RenderWindow(const platform::Form& window, int columns,
                                                       bool focused) const {
  const platform::ListBox& list = window.Get<platform::ListBox>("List1");
  // Called on each render with the current count, before Range and Lines read list_. The -1 marks
  // no row as chosen.
  list_.Follow(-1, list.ListCount());
  std::vector<StyledText> lines{Title(list_.Range(list.ListCount()), columns, focused)};
  for (StyledText& line : list_.Lines(list.Items(), -1, false, "(empty)"))
    lines.push_back(std::move(line));
  if (focused) AddPanelKeys(lines, Keys(), columns);
  return lines;
}

bool CommandListPanel::HandleMouse(const PanelClick& click) {
  const platform::Form* window = Window();
  if (window == nullptr) return false;
  // Presses and other clicks return false, so they stay unhandled here.
  if (click.action != MouseAction::kWheelUp && click.action != MouseAction::kWheelDown)
    return false;
  // Each wheel step moves three lines.
  list_.Scroll(click.action == MouseAction::kWheelUp ? -3 : 3,
               window->Get<platform::ListBox>("List1").ListCount());
  return true;
}

bool CommandListPanel::HandleKey(const Key& key) {
  const platform::Form* window = Window();
  if (window == nullptr) return false;
  // Keys that ScrollKey does not take come back false.
  return list_.ScrollKey(key, window->Get<platform::ListBox>("List1").ListCount());
}

}  // namespace jelt::ui
