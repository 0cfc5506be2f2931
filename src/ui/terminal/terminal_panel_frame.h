// The look that the panels of the program's windows share: a rule with the window's title
// over each, rows of a caption and a value, the line of keys under the focused panel, and a
// window onto a list that scrolls to keep its selection in sight.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "ui/terminal/html_render.h"
#include "ui/terminal/terminal_keys.h"
#include "ui/terminal/terminal_panel.h"

namespace jelt::ui {

// The program's own two colours, as its lines in the room use them.
inline constexpr TextStyle kPanelTextStyle{Rgb{0xaa, 0xbb, 0xcc}};
inline constexpr TextStyle kPanelValueStyle{Rgb{0x98, 0xcc, 0xff}};
inline constexpr TextStyle kPanelChosenStyle{Rgb{0xff, 0xff, 0xff}, true};
inline constexpr TextStyle kPanelHintStyle{Rgb{0x9e, 0x9e, 0x9e}};

// What marks the chosen row of a list or a form, and what stands before the others.
inline constexpr std::string_view kChosenMark = "▶ ";
// In a list: the entry that plays, and the selected one (which also shows in bold).
inline constexpr std::string_view kPlayingMark = "▶ ";
inline constexpr std::string_view kSelectedMark = "› ";
inline constexpr std::string_view kOtherMark = "  ";

// "─ TITLE ───── NOTE ─" across the columns; the title highlighted while the panel has the
// focus. The note (a list's range, "minimised") may be empty; on a narrow screen it goes
// first, and the close spot stays at the end.
StyledText PanelTitle(std::string_view title, std::string_view note, int columns, bool focused,
                      bool closable = false);
// The close spot that ends a closable panel's title rule.
inline constexpr std::string_view kCloseSpot = "[x]";
// The keys the focused panel takes, on lines of their own under it (two at the most): as
// many as fit in the columns, each whole and in their order, and when some are left out,
// where to find them all.
std::vector<StyledText> PanelKeys(const std::vector<KeyHint>& keys, int columns);
// Adds the lines of PanelKeys to a panel's lines.
void AddPanelKeys(std::vector<StyledText>& lines, const std::vector<KeyHint>& keys, int columns);
// The keys as the help lists them: "keys: does", one after the other.
std::string KeyHelp(const std::vector<KeyHint>& keys);
// What a window shows of a text: a zero byte ends it, as it ends a window's text. Tag
// fields are often padded with zero bytes, and the program keeps them as it reads them.
std::string_view ShownText(std::string_view text);
// The text followed by spaces up to a number of columns; text that is wider stays whole.
std::string PadToWidth(std::string_view text, int columns);
// As much of the text from its start as fits in a number of columns.
std::string CutToColumns(std::string_view text, int columns);
// The columns the widest of the texts takes.
int WidestOf(const std::vector<std::string>& texts);

// A window of a few rows onto a list.
class ListWindow {
 public:
  explicit ListWindow(int rows) : rows_(rows) {}

  int Rows() const { return rows_; }
  void SetRows(int rows) { rows_ = rows; }
  int Top() const { return top_; }

  // Keeps the window within a list of `count` entries and, when the selection is new
  // since the last call, scrolls as little as it takes to bring it in sight (-1 for none).
  void Follow(int selected, int count);
  // Scrolls by a number of rows (up when negative), within the list.
  void Scroll(int rows, int count);
  // Scrolls as the key says (Up, Down, Page Up, Page Down, Home, End); false for any other
  // key.
  bool ScrollKey(const Key& key, int count);
  // "4–9 of 20" while the list does not fit in the window; "" when it does.
  std::string Range(int count) const;
  // The rows in sight, the selected entry marked "›" and the one that plays (when the list
  // holds songs) "▶", each numbered from 1 when `numbered`; one row of `empty_text` for an
  // empty list.
  std::vector<StyledText> Lines(const std::vector<std::string>& items, int selected, bool numbered,
                                std::string_view empty_text, int playing = -1) const;

 private:
  void Clamp(int count);

  int rows_;
  int top_ = 0;
  int followed_ = -1;
};

}  // namespace jelt::ui
