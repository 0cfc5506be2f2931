/*
 * Draws the directory chooser window: a line of the "Drive1" drives with the current one
 * bracketed, the "Dir1" path, and a scrolling list of the directories there, read from the files
 * port at each render. chosen_ is the panel's own selection in that list and resets to the top
 * whenever the path changes; list_ keeps the scroll. Changes to the window's controls (a drive, a
 * path, a button press) are handed to session_.Run. Clicks on the list act through the same paths
 * as the keys.
 */
#include "ui/terminal/directory_panel.h"

#include <algorithm>

#include "ui/terminal/display_width.h"
#include "ui/terminal/player_panel.h"

namespace jelt::ui {

namespace {}  // namespace

// A directory that cannot be listed gives no entries, so only ".." may show.
std::vector<std::string> DirectoryPanel::Entries(const std::string& path) const {
  platform::Files& files = session_.Ports().files;
  std::vector<std::string> entries =
      files.ListDirectories(path).value_or(std::vector<std::string>{});
  std::sort(entries.begin(), entries.end());
  // ".." is inserted after sorting so that it stays first.
  if (!files.Paths().IsRoot(path)) entries.insert(entries.begin(), "..");
  return entries;
}

std::vector<KeyHint> DirectoryPanel::Keys() const {
  return {{"↑ ↓", "choose"}, {"Enter", "open"}, {"d", "next drive"}, {"o", "ok"}, {"c", "cancel"}};
}

std::vector<StyledText> DirectoryPanel::RenderWindow(const platform::Form& window, int columns,
                                                     bool focused) const {
  const platform::ListBox& drives = window.Get<platform::ListBox>("Drive1");
  StyledText drive_line;
  AppendStyled(drive_line, " drive:", kPanelTextStyle);
  // Each drive takes its width plus three columns: " [" and "]" when current, two blanks and one
  // otherwise. HandleMouse depends on this layout.
  for (int i = 0; i < drives.ListCount(); ++i) {
    const bool current = i == drives.ListIndex();
    AppendStyled(drive_line, current ? " [" : "  ", kPanelTextStyle);
    AppendStyled(drive_line, drives.List(i), current ? kPanelChosenStyle : kPanelValueStyle);
    AppendStyled(drive_line, current ? "]" : " ", kPanelTextStyle);
  }
  const std::string& path = window.Get<platform::DirList>("Dir1").Path();
  StyledText path_line;
  AppendStyled(path_line, " " + std::string(kOtherMark), kPanelTextStyle);
  AppendStyled(path_line, path, kPanelValueStyle);
  std::vector<StyledText> lines{Title("", columns, focused), drive_line, path_line};
  const std::vector<std::string> entries = Entries(path);
  // A new path, whether opened here or set by the program, starts the selection again at its first
  // entry.
  if (path != shown_path_) {
    shown_path_ = path;
    chosen_ = 0;
  }
  // Without the focus, no row is marked.
  list_.Follow(focused ? chosen_ : -1, static_cast<int>(entries.size()));
  for (StyledText& line : list_.Lines(entries, focused ? chosen_ : -1, false, "(none)"))
    lines.push_back(std::move(line));
  if (focused) AddPanelKeys(lines, Keys(), columns);
  return lines;
}

// A click on a drive picks it; one on a directory chooses it, a second one opens it.
bool DirectoryPanel::HandleMouse(const PanelClick& click) {
  platform::Form* window = Window();
  if (window == nullptr || click.action != MouseAction::kLeftPress) return false;
  if (click.line == 1) {
    platform::ListBox& drives = window->Get<platform::ListBox>("Drive1");
    int at = 8;  // after " drive:"
    for (int i = 0; i < drives.ListCount(); ++i) {
      // For example, a drive "C:" that starts at column 8 covers 8–12, and the next one starts at
      // 13.
      const int end = at + DisplayWidth(drives.List(i)) + 3;
      if (click.column >= at && click.column < end) {
        session_.Run([&drives, i] { drives.SetListIndex(i); });
        return true;
      }
      at = end;
    }
    return false;
  }
  constexpr int kFirstEntryLine = 3;
  const int index = list_.Top() + click.line - kFirstEntryLine;
  const int count = static_cast<int>(Entries(window->Get<platform::DirList>("Dir1").Path()).size());
  // Clicks on the path line or below the last entry are ignored.
  if (click.line < kFirstEntryLine || index >= count) return false;
  chosen_ = index;
  // A double click opens the entry by the same path as Enter.
  if (click.twice) return HandleKey(PlainKey(KeyCode::kEnter));
  return true;
}

// Each action runs as a step of the session: "ok" fills the play list and closes the window.
bool DirectoryPanel::HandleKey(const Key& key) {
  platform::Form* window = Window();
  if (window == nullptr) return false;
  // The click runs as a session step, but the key counts as handled at once.
  const auto click = [this, window](const char* button) {
    session_.Run([window, button] { window->Fire(button, platform::Event::kClick); });
    return true;
  };
  if (key == CharKey('o')) return click("Command1");
  if (key == CharKey('c')) return click("Command2");
  if (key == CharKey('d')) {
    platform::ListBox& drives = window->Get<platform::ListBox>("Drive1");
    // With no drives, the key is still taken so it goes nowhere else.
    if (drives.ListCount() == 0) return true;
    // Wraps around: with three drives, index 2 goes to 0.
    const int next = (drives.ListIndex() + 1) % drives.ListCount();
    session_.Run([&drives, next] { drives.SetListIndex(next); });
    return true;
  }
  platform::DirList& dir = window->Get<platform::DirList>("Dir1");
  const std::vector<std::string> entries = Entries(dir.Path());
  const int count = static_cast<int>(entries.size());
  if (key.code == KeyCode::kEnter) {
    // A selection out of range does nothing, but the key is still taken.
    if (chosen_ < 0 || chosen_ >= count) return true;
    const std::string& entry = entries[static_cast<std::size_t>(chosen_)];
    const platform::PathRules& paths = session_.Ports().files.Paths();
    const std::string target =
        entry == ".." ? paths.ParentDirectory(dir.Path()) : paths.JoinPath(dir.Path(), entry);
    session_.Run([&dir, target] { dir.SetPath(target); });
    return true;
  }
  // Keys that do not move the selection come back unhandled. The max keeps chosen_ from going
  // below zero.
  const std::optional<int> moved = MovedSelection(key, chosen_, count, kListRows);
  if (!moved) return false;
  chosen_ = std::max(*moved, 0);
  return true;
}

}  // namespace jelt::ui
