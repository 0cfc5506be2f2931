/*
 * Draws the parts of a panel's frame: its title rule, up to two lines of key hints, and text cut
 * or padded by display columns rather than bytes. ListWindow keeps the first visible row of a
 * scrolling list. Follow moves that row only when the selection changes, so scrolling by keys is
 * not undone on redraw. Lines then draws the visible rows with their marks and numbers.
 */
#include "ui/terminal/terminal_panel_frame.h"

#include <algorithm>

#include "platform/text.h"
#include "ui/terminal/display_width.h"

namespace jelt::ui {

namespace {

constexpr TextStyle kRuleStyle{Rgb{0x5f, 0x6f, 0x7f}};
constexpr TextStyle kFocusedRuleStyle{Rgb{0x98, 0xcc, 0xff}, true};
// The focused panel's title stands out as the prompt's cursor does, with or without colours.
constexpr TextStyle kFocusedTitleStyle{Rgb{0xff, 0xff, 0xff}, true, false, false, true};
constexpr std::string_view kKeyGap = "   ";
constexpr std::string_view kAllKeys = "F1: every key";
constexpr int kKeyLines = 2;

std::string Repeat(std::string_view text, int times) {
  std::string out;
  for (int i = 0; i < times; ++i)
    out += text;
  return out;
}

}  // namespace

StyledText PanelTitle(std::string_view title, std::string_view note, int columns, bool focused,
                      bool closable) {
  const TextStyle& rule = focused ? kFocusedRuleStyle : kRuleStyle;
  const int spot = closable ? DisplayWidth(kCloseSpot) : 0;
  // "─ " and " " around the title, and a column of rule at the least.
  const int around = 4;
  // The note with its closing rule; it is dropped whole when the title, note and close spot do not
  // all fit.
  std::string tail = note.empty() ? "" : " " + std::string(note) + " ─";
  if (columns - around - DisplayWidth(title) - DisplayWidth(tail) - spot < 0) tail.clear();
  // The title is cut to what is left; for example, 20 columns with no close spot leave 16 columns
  // for it.
  const std::string name = CutToColumns(title, std::max(columns - around - spot, 0));
  StyledText out;
  AppendStyled(out, "─", rule);
  AppendStyled(out, " " + name + " ", focused ? kFocusedTitleStyle : kPanelTextStyle);
  // The 3 is the leading rule and the two spaces around the name. For example, 40 columns, a
  // 6-wide name, and no note or spot give 40-3-6 = 31 rule columns. At least one column of rule is
  // kept even when the line overflows.
  const int fill = columns - 3 - DisplayWidth(name) - DisplayWidth(tail) - spot;
  AppendStyled(out, Repeat("─", std::max(fill, 1)), rule);
  if (!tail.empty()) {
    AppendStyled(out, " ", rule);
    AppendStyled(out, note, kPanelTextStyle);
    AppendStyled(out, " ─", rule);
  }
  if (closable) AppendStyled(out, kCloseSpot, kPanelValueStyle);
  return out;
}

std::vector<StyledText> PanelKeys(const std::vector<KeyHint>& keys, int columns) {
  std::vector<std::string> entries;
  for (const KeyHint& key : keys)
    entries.push_back(std::string(key.keys) + ": " + std::string(key.does));
  // Lays the entries out from `first` on, a line at a time; the last line keeps room for
  // the word on where the rest are when `with_rest` holds. Returns the entries laid out.
  const auto lay_out = [&](bool with_rest, std::vector<std::string>& lines) {
    std::size_t next = 0;
    for (int line = 0; line < kKeyLines && next < entries.size(); ++line) {
      const bool last = line + 1 == kKeyLines;
      const int reserved = last && with_rest ? DisplayWidth(kKeyGap) + DisplayWidth(kAllKeys) : 0;
      std::string text;
      while (next < entries.size()) {
        const std::string joined =
            text.empty() ? " " + entries[next] : text + std::string(kKeyGap) + entries[next];
        // The first entry on a line carries a leading space, and each later one is joined with
        // kKeyGap.
        if (DisplayWidth(joined) + reserved > columns) break;
        text = joined;
        ++next;
      }
      // An entry too wide even for an empty line stops the layout, leaving it and every entry
      // after it untaken.
      if (text.empty()) break;
      lines.push_back(std::move(text));
    }
    return next;
  };
  std::vector<std::string> lines;
  // When every entry fits in kKeyLines lines, no pointer to F1 is added; otherwise the layout is
  // redone with room kept for that pointer.
  if (lay_out(false, lines) < entries.size()) {
    lines.clear();
    lay_out(true, lines);
    // If not even one entry fit, an empty line is made so that the pointer can stand alone.
    std::string& last = lines.empty() ? lines.emplace_back() : lines.back();
    const std::string rest = (last.empty() ? " " : std::string(kKeyGap)) + std::string(kAllKeys);
    // The pointer is added only when it fits in the width.
    if (DisplayWidth(last + rest) <= columns) last += rest;
  }
  std::vector<StyledText> styled;
  for (const std::string& line : lines) {
    StyledText text;
    AppendStyled(text, line, kPanelHintStyle);
    styled.push_back(std::move(text));
  }
  return styled;
}

void AddPanelKeys(std::vector<StyledText>& lines, const std::vector<KeyHint>& keys, int columns) {
  for (StyledText& line : PanelKeys(keys, columns))
    lines.push_back(std::move(line));
}

std::string KeyHelp(const std::vector<KeyHint>& keys) {
  std::string help;
  for (const KeyHint& key : keys)
    help += (help.empty() ? "" : "; ") + std::string(key.keys) + ": " + std::string(key.does);
  return help;
}

std::string_view ShownText(std::string_view text) {
  // Everything from the first NUL on is hidden; with no NUL, find gives npos and the whole text is
  // kept.
  return text.substr(0, text.find('\0'));
}

std::string PadToWidth(std::string_view text, int columns) {
  std::string out(text);
  // Text already as wide as the columns, or wider, is left as it is, not cut.
  out.append(static_cast<std::size_t>(std::max(columns - DisplayWidth(text), 0)), ' ');
  return out;
}

std::string CutToColumns(std::string_view text, int columns) {
  std::string out;
  int used = 0;
  for (std::size_t at = 0; at < text.size();) {
    const std::size_t start = at;
    // A character is taken only whole: one that would pass the limit is left out, along with
    // everything after it.
    used += CharWidth(platform::NextChar(text, at));
    if (used > columns) break;
    out.append(text, start, at - start);
  }
  return out;
}

int WidestOf(const std::vector<std::string>& texts) {
  int widest = 0;
  for (const std::string& text : texts)
    widest = std::max(widest, DisplayWidth(text));
  return widest;
}

void ListWindow::Clamp(int count) {
  // Keeps top_ between 0 and the last top that still fills every row. For example, 10 items in 4
  // rows allow 0 to 6, and a list shorter than rows_ keeps top_ at 0.
  top_ = std::clamp(top_, 0, std::max(count - rows_, 0));
}

void ListWindow::Follow(int selected, int count) {
  Clamp(count);
  // Moves the view only when the selection changed since the last call, and then by the least
  // amount that brings it into view.
  if (selected != followed_ && selected >= 0 && selected < count) {
    if (selected < top_) top_ = selected;
    // For example, with rows_ 5, a selection at 12 below the view sets top_ to 8, which shows rows
    // 8 to 12.
    if (selected >= top_ + rows_) top_ = selected - rows_ + 1;
  }
  followed_ = selected;
}

void ListWindow::Scroll(int rows, int count) {
  top_ += rows;
  Clamp(count);
}

bool ListWindow::ScrollKey(const Key& key, int count) {
  switch (key.code) {
    case KeyCode::kUp:
      Scroll(-1, count);
      return true;
    case KeyCode::kDown:
      Scroll(1, count);
      return true;
    case KeyCode::kPageUp:
      Scroll(-rows_, count);
      return true;
    case KeyCode::kPageDown:
      Scroll(rows_, count);
      return true;
    case KeyCode::kHome:
      // Scrolling by the whole count always reaches an end, since Clamp stops it there.
      Scroll(-count, count);
      return true;
    case KeyCode::kEnd:
      Scroll(count, count);
      return true;
    default:
      return false;
  }
}

std::string ListWindow::Range(int count) const {
  // No range is shown when all the items fit.
  if (count <= rows_) return "";
  const int last = std::min(top_ + rows_, count);
  // Counted from 1: top_ 5, rows_ 10 and count 30 give "6–15 of 30".
  return std::to_string(top_ + 1) + "–" + std::to_string(last) + " of " + std::to_string(count);
}

std::vector<StyledText> ListWindow::Lines(const std::vector<std::string>& items, int selected,
                                          bool numbered, std::string_view empty_text,
                                          int playing) const {
  const int count = static_cast<int>(items.size());
  if (count == 0) {
    StyledText line;
    // An empty list draws a single hint line with the empty text.
    AppendStyled(line, " " + std::string(kOtherMark) + std::string(empty_text), kPanelHintStyle);
    return {line};
  }
  // Numbers are right-aligned to the width of the largest one; 42 items give 2 digits.
  const std::size_t number_width = std::to_string(count).size();
  std::vector<StyledText> lines;
  for (int index = top_; index < std::min(top_ + rows_, count); ++index) {
    const bool chosen = index == selected;
    StyledText line;
    AppendStyled(line, " ", kPanelTextStyle);
    AppendStyled(line,
                 index == playing ? kPlayingMark
                 : chosen         ? kSelectedMark
                                  : kOtherMark,
                 kPanelValueStyle);
    if (numbered) {
      const std::string number = std::to_string(index + 1);
      AppendStyled(line, std::string(number_width - number.size(), ' ') + number + "  ",
                   kPanelTextStyle);
    }
    AppendStyled(line, items[static_cast<std::size_t>(index)],
                 chosen ? kPanelChosenStyle : kPanelValueStyle);
    lines.push_back(std::move(line));
  }
  return lines;
}

}  // namespace jelt::ui
