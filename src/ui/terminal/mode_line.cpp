/*
 * Lays out the mode line: a radio button per mode, then the [Menu] and [PLay List] labels. Three
 * spacings are tried from loosest to tightest, and the first in which every item fits is used. The
 * tightest one instead drops items from the right until the rest fit. Each kept item records its
 * column span and target, so At maps a click column back to a mode index or a label name.
 */
#include "ui/terminal/mode_line.h"

#include <string>

#include "ui/terminal/terminal_panel_frame.h"
#include "ui/terminal/terminal_screen.h"

namespace jelt::ui {

namespace {

constexpr std::string_view kHead = " mode:";
constexpr std::string_view kMenuLabel = "[Menu]";
constexpr std::string_view kPlayListLabel = "[PLay List]";

// The spacing of one layout: whether " mode:" leads, the blanks before each mode button and
// before the labels.
struct Spacing {
  bool head;
  int before_mode;
  int before_labels;
};
// Loosest first: head, two blanks per mode and four before the labels; then one blank before the
// labels; then no head and single blanks.
constexpr Spacing kSpacings[] = {{true, 2, 4}, {true, 2, 1}, {false, 1, 1}};

StyledText Styled(std::string_view text, const TextStyle& style) {
  StyledText out;
  AppendStyled(out, text, style);
  return out;
}

}  // namespace

ModeLine::ModeLine(const platform::OptionGroup& modes, int columns) {
  for (const Spacing& spacing : kSpacings) {
    // Each item with the blanks that stand before it.
    std::vector<std::pair<int, Item>> laid_out;
    for (int mode = 0; mode < modes.Count(); ++mode) {
      const bool chosen = modes.IsSelected(mode);
      Item item{Styled(chosen ? "(•) " : "( ) ", chosen ? kPanelValueStyle : kPanelTextStyle),
                {mode, {}}};
      AppendStyled(item.text, modes.Caption(mode), chosen ? kPanelChosenStyle : kPanelTextStyle);
      laid_out.emplace_back(spacing.before_mode, std::move(item));
    }
    laid_out.emplace_back(spacing.before_labels,
                          Item{Styled(kMenuLabel, kPanelValueStyle), {std::nullopt, "Label13"}});
    laid_out.emplace_back(1,
                          Item{Styled(kPlayListLabel, kPanelValueStyle), {std::nullopt, "Label9"}});
    // Whole items from the right give way until the line fits; with the tightest spacing,
    // as many as it takes.
    const bool last_spacing = &spacing == &std::end(kSpacings)[-1];
    const int head = spacing.head ? Width(Styled(kHead, {})) : 0;
    int width = head;
    std::size_t kept = 0;
    for (; kept < laid_out.size(); ++kept) {
      // An item is counted together with its leading blanks; it is kept whole or not at all.
      const int next = width + laid_out[kept].first + Width(laid_out[kept].second.text);
      if (next > columns) break;
      width = next;
    }
    // A spacing that would drop items is passed over unless it is the last one.
    if (kept < laid_out.size() && !last_spacing) continue;
    line_.clear();
    items_.clear();
    if (spacing.head) AppendStyled(line_, kHead, kPanelTextStyle);
    // Columns count from 1: after the head, the first item starts at head width + 1 + its blanks.
    int column = head + 1;
    for (std::size_t i = 0; i < kept; ++i) {
      auto& [blanks, item] = laid_out[i];
      AppendStyled(line_, std::string(static_cast<std::size_t>(blanks), ' '), kPanelTextStyle);
      column += blanks;
      item.first_column = column;
      item.columns = Width(item.text);
      column += item.columns;
      for (const StyledRun& run : item.text)
        AppendStyled(line_, run.text, run.style);
      items_.push_back(std::move(item));
    }
    return;
  }
}

std::optional<ModeLine::Target> ModeLine::At(int column) const {
  for (const Item& item : items_) {
    // Blanks between items belong to no item, so a click on them gives nullopt.
    if (column >= item.first_column && column < item.first_column + item.columns)
      return item.target;
  }
  return std::nullopt;
}

}  // namespace jelt::ui
