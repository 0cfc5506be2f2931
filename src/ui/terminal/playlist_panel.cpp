/*
 * Shows the Form3 window's List1 as a title, up to kListRows rows and a line of two labels, and
 * maps keys and clicks to the window's own events run through session_. The label line's click
 * columns come from the same constants RenderWindow draws it with, so the two change together.
 * Selection keys share MovedSelection with the player panel, with a fixed page of kListRows.
 */
#include "ui/terminal/playlist_panel.h"

#include <algorithm>

#include "ui/terminal/player_panel.h"

namespace jelt::ui {

namespace {

// The window's two close labels, under its lines: the corner label and "close".
constexpr std::string_view kBackLabel = "[x] main window";
// The label line begins with one space, so with columns counted from 1 the first label starts at
// column 2 and the second two columns after it ends.
constexpr std::string_view kCloseLabel = "[close]";
constexpr int kFirstLabelColumn = 2;
constexpr int kLabelGap = 2;

}  // namespace

std::vector<KeyHint> PlaylistPanel::Keys() const {
  return {{"↑ ↓ PgUp PgDn Home End", "select"},
          {"Enter", "play"},
          {"x", "back to the main window"},
          {"c", "close"}};
}

std::vector<StyledText> PlaylistPanel::RenderWindow(const platform::Form& window, int columns,
                                                    bool focused) const {
  const platform::ListBox& list = window.Get<platform::ListBox>("List1");
  // Follow runs before Range and Lines so the title and rows describe a window that contains the
  // selection.
  list_.Follow(list.ListIndex(), list.ListCount());
  std::vector<StyledText> lines{Title(list_.Range(list.ListCount()), columns, focused)};
  for (StyledText& line : list_.Lines(list.Items(), list.ListIndex(), false, "(empty)"))
    lines.push_back(std::move(line));
  StyledText labels;
  AppendStyled(labels, " ", kPanelTextStyle);
  AppendStyled(labels, kBackLabel, kPanelValueStyle);
  AppendStyled(labels, std::string(kLabelGap, ' '), kPanelTextStyle);
  AppendStyled(labels, kCloseLabel, kPanelValueStyle);
  lines.push_back(std::move(labels));
  if (focused) AddPanelKeys(lines, Keys(), columns);
  return lines;
}

// A click selects a line, a second one on it plays it; the wheel scrolls.
bool PlaylistPanel::HandleMouse(const PanelClick& click) {
  platform::Form* window = Window();
  if (window == nullptr) return false;
  platform::ListBox& list = window->Get<platform::ListBox>("List1");
  if (click.action == MouseAction::kWheelUp || click.action == MouseAction::kWheelDown) {
    list_.Scroll(click.action == MouseAction::kWheelUp ? -3 : 3, list.ListCount());
    return true;
  }
  if (click.action != MouseAction::kLeftPress) return false;
  const int shown = list.ListCount() == 0 ? 1 : std::min(kListRows, list.ListCount() - list_.Top());
  if (click.line == 1 + shown) {
    // kBackLabel is 15 bytes, so it covers columns 2 to 16 and "[close]" columns 19 to 25; clicks
    // on the gap or past the end hit nothing.
    const int back_end = kFirstLabelColumn + static_cast<int>(kBackLabel.size());
    const int close_start = back_end + kLabelGap;
    const char* label = click.column >= kFirstLabelColumn && click.column < back_end ? "Label5"
                        : click.column >= close_start &&
                                click.column < close_start + static_cast<int>(kCloseLabel.size())
                            ? "Label1"
                            : nullptr;
    if (label == nullptr) return false;
    session_.Run([window, label] { window->Fire(label, platform::Event::kClick); });
    return true;
  }
  if (click.line < 1 || click.line > shown) return false;
  const int index = list_.Top() + click.line - 1;
  // The "(empty)" row of an empty list maps to index 0, which this check rejects.
  if (index >= list.ListCount()) return false;
  session_.Run([window, &list, index, twice = click.twice] {
    // A click on the entry already selected fires Click itself instead of setting the same index
    // again.
    if (list.ListIndex() == index) {
      window->Fire("List1", platform::Event::kClick);
    } else {
      list.SetListIndex(index);
    }
    if (twice) window->Fire("List1", platform::Event::kDblClick);
  });
  return true;
}

// Each action runs as a step of the session: a click can start a song, and the labels close
// the window.
bool PlaylistPanel::HandleKey(const Key& key) {
  platform::Form* window = Window();
  if (window == nullptr) return false;
  const auto fire = [this, window](const char* control, platform::Event event) {
    session_.Run([window, control, event] { window->Fire(control, event); });
    return true;
  };
  // Enter fires the double click whether or not a line is selected.
  if (key.code == KeyCode::kEnter) return fire("List1", platform::Event::kDblClick);
  if (key == CharKey('x')) return fire("Label5", platform::Event::kClick);
  if (key == CharKey('c')) return fire("Label1", platform::Event::kClick);
  platform::ListBox& list = window->Get<platform::ListBox>("List1");
  const std::optional<int> index =
      MovedSelection(key, list.ListIndex(), list.ListCount(), kListRows);
  if (!index) return false;
  if (*index != list.ListIndex()) session_.Run([&list, index] { list.SetListIndex(*index); });
  return true;
}

}  // namespace jelt::ui
