/*
 * Tracks an open popup menu as a stack of highlighted indices, one per open level. The stack is
 * walked from the menu's top item to reach the innermost item list. Keys and clicks move the
 * highlight, push a level when a submenu opens and pop one when it closes. done_ is set once an
 * item is chosen or the stack empties. Lines draws the innermost level with a path title and key
 * hints.
 */
#include "ui/terminal/menu_cursor.h"

#include "ui/terminal/terminal_panel_frame.h"

namespace jelt::ui {

namespace {

constexpr TextStyle kGreyedStyle{Rgb{0x6c, 0x6c, 0x6c}};

// The first item from `from` on, going by `direction`, that is not a separator; -1 when
// there is none.
int NextItem(const std::vector<platform::MenuItem>& items, int from, int direction) {
  const int count = static_cast<int>(items.size());
  // An empty list runs no step and gives -1.
  for (int step = 0; step < count; ++step) {
    // The double modulo wraps negative indices: with 5 items, starting from -1 going up gives 4.
    const int at = ((from + direction * step) % count + count) % count;
    if (!items[static_cast<std::size_t>(at)].IsSeparator()) return at;
  }
  return -1;
}

StyledText ItemLine(const platform::MenuItem& item, bool highlighted) {
  StyledText line;
  AppendStyled(line, " ", kPanelTextStyle);
  if (item.IsSeparator()) {
    AppendStyled(line, "  ────────", kPanelHintStyle);
    return line;
  }
  AppendStyled(line, highlighted ? kChosenMark : kOtherMark, kPanelValueStyle);
  // Disabled takes precedence over highlighted, so a greyed item stays grey under the highlight.
  const TextStyle& style = !item.enabled ? kGreyedStyle
                           : highlighted ? kPanelChosenStyle
                                         : kPanelValueStyle;
  AppendStyled(line, std::string(item.checked ? "✓ " : "") + item.caption, style);
  if (item.HasSubmenu()) AppendStyled(line, " ›", style);
  return line;
}

}  // namespace

MenuCursor::MenuCursor(const platform::Menu& menu) : menu_(menu) {
  highlighted_.push_back(NextItem(menu_.Top().items, 0, 1));
}

const std::vector<platform::MenuItem>& MenuCursor::Items() const {
  const platform::MenuItem* level = &menu_.Top();
  // Each entry except the last names the submenu opened on that level.
  for (std::size_t depth = 0; depth + 1 < highlighted_.size(); ++depth)
    level = &level->items[static_cast<std::size_t>(highlighted_[depth])];
  return level->items;
}

const platform::MenuItem* MenuCursor::Highlighted() const {
  const int at = highlighted_.back();
  return at < 0 ? nullptr : &Items()[static_cast<std::size_t>(at)];
}

void MenuCursor::HandleKey(const Key& key) {
  if (done_) return;
  const platform::MenuItem* item = Highlighted();
  switch (key.code) {
    case KeyCode::kUp:
      Step(-1);
      break;
    case KeyCode::kDown:
      Step(1);
      break;
    case KeyCode::kRight:
      Open();
      break;
    case KeyCode::kEnter:
      if (item != nullptr && item->HasSubmenu()) {
        Open();
      } else if (item != nullptr && item->CanBeChosen()) {
        chosen_ = item;
        done_ = true;
      }
      break;
    case KeyCode::kLeft:
      // Left never closes the menu's own level; Escape does, emptying the stack and ending the
      // menu.
      if (highlighted_.size() > 1) Close();
      break;
    case KeyCode::kEscape:
      Close();
      break;
    default:
      break;
  }
}

void MenuCursor::HandleClick(int line) {
  if (done_) return;
  // The title rule is drawn first, so item i sits on click line i+1.
  if (line == 0) {
    Close();
    return;
  }
  const int at = line - 1;
  const std::vector<platform::MenuItem>& items = Items();
  if (at >= static_cast<int>(items.size()) || items[static_cast<std::size_t>(at)].IsSeparator())
    return;
  highlighted_.back() = at;
  // Goes through the Enter path, so a click opens or chooses under the same checks as the key.
  HandleKey(PlainKey(KeyCode::kEnter));
}

void MenuCursor::Step(int direction) {
  int& at = highlighted_.back();
  // A level of nothing but separators keeps -1 and never moves.
  if (at >= 0) at = NextItem(Items(), at + direction, direction);
}

void MenuCursor::Open() {
  const platform::MenuItem* item = Highlighted();
  // A disabled submenu can be highlighted but not opened.
  if (item == nullptr || !item->HasSubmenu() || !item->enabled) return;
  highlighted_.push_back(NextItem(item->items, 0, 1));
}

void MenuCursor::Close() {
  highlighted_.pop_back();
  if (highlighted_.empty()) done_ = true;
}

std::vector<KeyHint> MenuKeys() {
  return {{"↑ ↓", "highlight"}, {"Enter", "choose"}, {"→ ←", "open, close"}, {"Esc", "close"}};
}

std::vector<StyledText> MenuCursor::Lines(int columns) const {
  if (done_) return {};
  std::string title = menu_.Top().caption;
  const platform::MenuItem* level = &menu_.Top();
  for (std::size_t depth = 0; depth + 1 < highlighted_.size(); ++depth) {
    level = &level->items[static_cast<std::size_t>(highlighted_[depth])];
    title += " › " + level->caption;
  }
  std::vector<StyledText> lines{PanelTitle(title, "menu", columns, true)};
  const std::vector<platform::MenuItem>& items = Items();
  for (std::size_t at = 0; at < items.size(); ++at)
    lines.push_back(ItemLine(items[at], static_cast<int>(at) == highlighted_.back()));
  AddPanelKeys(lines, MenuKeys(), columns);
  return lines;
}

}  // namespace jelt::ui
