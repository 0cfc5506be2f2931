/*
 * Shows the player's main window as a terminal panel and turns keys and clicks into actions on it.
 * Rendering reads the window's labels, option group and list box into a title, a song line, a mode
 * line and the scrolled list, with key help when the panel is focused. Transport and volume keys
 * become text commands sent through say_. Every other input runs as a session step that selects a
 * mode, sets the list index or fires the window's own control events.
 */
#include "ui/player_panel.h"

#include <algorithm>

#include "app/settings.h"
#include "player/player_state.h"
#include "ui/display_width.h"
#include "ui/player_keys.h"
#include "ui/status_line.h"

namespace jelt::ui {

namespace {

constexpr std::string_view kKeys =
    "↑ ↓ PgUp PgDn Home End: choose a song   Enter: play it   space: pause, play   n b: next, "
    "back   + -: volume   ← →: seek 10 s   1 2 3: mode Normal, Cont., Rand   l: PLay List   "
    "u: roll up or down   m: Menu   t: the play list's menu (a right click)";

// " mp3: NAME" on the left and "ELAPSED / LENGTH" on the right; a name too long for the
// line gives way to the times.
StyledText SongLine(const platform::Form& window, int columns) {
  // With 80 columns and times "01:23 / 04:56" (13 wide), room is 80 - 13 - 3 = 64. The left part
  // is cut and padded to 64, and the gap and times then bring the line to 79 columns.
  const std::string times = window.Get<platform::Label>("Label2").Caption() + " / " +
                            window.Get<platform::Label>("Label3").Caption();
  const int room = columns - DisplayWidth(times) - 3;
  StyledText left;
  AppendStyled(left, " mp3: ", kPanelTextStyle);
  AppendStyled(left, window.Get<platform::Label>("Label4").Caption(), kPanelValueStyle);
  // When the times alone fill the width, room is negative and the left part is cut to nothing,
  // leaving only the gap and the times.
  StyledText line = CutToWidth(left, std::max(room, 0));
  AppendStyled(line, std::string(static_cast<std::size_t>(std::max(room - Width(line), 0)), ' '),
               kPanelTextStyle);
  AppendStyled(line, "  " + times, kPanelValueStyle);
  return line;
}

constexpr std::string_view kModeHead = " mode:";
constexpr std::string_view kMenuLabel = "[Menu]";
constexpr std::string_view kPlayListLabel = "[PLay List]";
constexpr int kLabelGap = 4;

// " mode:  (•) Normal  ( ) Cont.  ( ) Rand    [Menu] [PLay List]"
StyledText ModeLine(const platform::OptionGroup& modes) {
  StyledText line;
  AppendStyled(line, kModeHead, kPanelTextStyle);
  // Each mode takes six columns of marker and spacing plus its caption; TargetAt assumes exactly
  // this layout, so a change to either must be made in both.
  for (int mode = 0; mode < modes.Count(); ++mode) {
    const bool chosen = modes.IsSelected(mode);
    AppendStyled(line, chosen ? "  (•) " : "  ( ) ", chosen ? kPanelValueStyle : kPanelTextStyle);
    AppendStyled(line, modes.Caption(mode), chosen ? kPanelChosenStyle : kPanelTextStyle);
  }
  AppendStyled(line, std::string(kLabelGap, ' '), kPanelTextStyle);
  AppendStyled(line, kMenuLabel, kPanelValueStyle);
  AppendStyled(line, " ", kPanelTextStyle);
  AppendStyled(line, kPlayListLabel, kPanelValueStyle);
  return line;
}

// What a click on the mode line's column (from 1) falls on: a mode, "Menu" or "PLay List".
struct ModeLineTarget {
  std::optional<int> mode;
  const char* label = nullptr;
};

ModeLineTarget TargetAt(const platform::OptionGroup& modes, int column) {
  // Columns count from 1, so the first block starts at 7, just after " mode:". With the caption
  // Normal, end is 19, and columns 9 to 18 (from "(" to the caption's end) pick mode 0.
  int at = static_cast<int>(kModeHead.size()) + 1;
  for (int mode = 0; mode < modes.Count(); ++mode) {
    const int end = at + 6 + DisplayWidth(modes.Caption(mode));
    if (column >= at + 2 && column < end) return {mode, nullptr};
    at = end;
  }
  at += kLabelGap;
  // Both labels are plain ASCII, so their byte size equals their width; a hit returns the same
  // control that the m and l keys fire.
  if (column >= at && column < at + static_cast<int>(kMenuLabel.size())) return {{}, "Label13"};
  at += static_cast<int>(kMenuLabel.size()) + 1;
  if (column >= at && column < at + static_cast<int>(kPlayListLabel.size())) return {{}, "Label9"};
  return {};
}

std::optional<int> ModeForKey(const Key& key) {
  if (key == CharKey('1')) return player::kNormal;
  if (key == CharKey('2')) return player::kContinuous;
  if (key == CharKey('3')) return player::kRandom;
  return std::nullopt;
}

}  // namespace

// Gives the new selection for a navigation key, or nullopt for any other key. With no selection
// (-1), Down goes to 0, Up goes to the last entry and PageDown goes to page. An empty list keeps
// the selection unchanged, but the key still counts as handled.
std::optional<int> MovedSelection(const Key& key, int selected, int count, int page) {
  const int last = count - 1;
  int moved = selected;
  switch (key.code) {
    case KeyCode::kDown:
      moved = std::min(selected + 1, last);
      break;
    case KeyCode::kUp:
      moved = selected < 0 ? last : std::max(selected - 1, 0);
      break;
    case KeyCode::kPageDown:
      moved = std::min(std::max(selected, 0) + page, last);
      break;
    case KeyCode::kPageUp:
      moved = std::max(selected - page, 0);
      break;
    case KeyCode::kHome:
      moved = 0;
      break;
    case KeyCode::kEnd:
      moved = last;
      break;
    default:
      return std::nullopt;
  }
  return count == 0 ? selected : moved;
}

void PlayerPanel::FitToTerminal(int terminal_rows) {
  // The panel's title, song and mode lines take three rows, the screen's top and bottom
  // lines two more.
  list_.SetRows(std::max(terminal_rows / 2 - 5, kListRows));
}

PlayerPanel::PlayerPanel(Session& session, Say say)
    : FormPanel(session, "Form1", std::string(app::kProgramTitle), CloseBy{std::string(kHide)}),
      say_(std::move(say)) {}

std::vector<StyledText> PlayerPanel::RenderWindow(const platform::Form& window, int columns,
                                                  bool focused) const {
  const platform::ListBox& list = window.Get<platform::ListBox>("List4");
  const int count = list.ListCount();
  // Follow moves the scrolled view onto the selection before Range is read for the title, so the
  // title and the rows shown agree.
  list_.Follow(list.ListIndex(), count);
  std::vector<StyledText> lines{Title(list_.Range(count), columns, focused),
                                SongLine(window, columns),
                                ModeLine(window.Get<platform::OptionGroup>("modes"))};
  // With no program running there is no status, and -1 marks no row as playing.
  const std::optional<PlayerStatus> status = CurrentPlayerStatus(session_);
  for (StyledText& line :
       list_.Lines(list.Items(), list.ListIndex(), true, "no songs: set a directory with dir PATH",
                   status ? status->PlayingIndex() : -1))
    lines.push_back(std::move(line));
  if (focused) lines.push_back(PanelKeys(kKeys));
  return lines;
}

// The play list's rows: a click selects, a second one plays, a right click opens its menu,
// the wheel scrolls; the mode line's modes and labels are clicked as the window's are.
bool PlayerPanel::HandleMouse(const PanelClick& click) {
  platform::Form* window = Window();
  if (window == nullptr) return false;
  platform::ListBox& list = window->Get<platform::ListBox>("List4");
  constexpr int kFirstListLine = 3;
  if (click.action == MouseAction::kWheelUp || click.action == MouseAction::kWheelDown) {
    list_.Scroll(click.action == MouseAction::kWheelUp ? -3 : 3, list.ListCount());
    return true;
  }
  const bool left = click.action == MouseAction::kLeftPress;
  const bool right = click.action == MouseAction::kRightPress;
  if (!left && !right) return false;
  if (click.line == 2 && left) {
    const ModeLineTarget target =
        TargetAt(window->Get<platform::OptionGroup>("modes"), click.column);
    if (target.mode) {
      platform::OptionGroup& modes = window->Get<platform::OptionGroup>("modes");
      session_.Run([&modes, mode = *target.mode] { modes.Select(mode); });
    } else if (target.label != nullptr) {
      session_.Run(
          [window, label = target.label] { window->Fire(label, platform::Event::kClick); });
    }
    // A left click on the mode line's gaps hits neither a mode nor a label, but it is still taken
    // as handled.
    return true;
  }
  const int index = list_.Top() + click.line - kFirstListLine;
  if (click.line < kFirstListLine || click.line >= kFirstListLine + list_.Rows()) return false;
  // A right press only fires the right-button MouseDown, and the selection stays. A left press
  // fires MouseDown, then selects the entry, then double-clicks it if this was the second click.
  session_.Run([window, &list, index, right, twice = click.twice] {
    const platform::EventArgs args{.button = right ? platform::MouseButton::kRight
                                                   : platform::MouseButton::kLeft};
    if (right) {
      window->Fire("List4", platform::Event::kMouseDown, args);
      return;
    }
    window->Fire("List4", platform::Event::kMouseDown, args);
    // A row past the last entry still fires MouseDown, and a double click if there was one, but
    // the selection stays as it was.
    if (index < list.ListCount()) list.SetListIndex(index);
    if (twice) window->Fire("List4", platform::Event::kDblClick, args);
  });
  return true;
}

// A mode can start a song or show the mode buttons' box, and a selection raises the list's
// click, so each runs as a step of the session.
bool PlayerPanel::HandleKey(const Key& key) {
  platform::Form* window = Window();
  if (window == nullptr) return false;
  // Player commands come first while a program runs. Space, n, b, +, =, - and the arrows go to
  // say_, and space falls through only on a stopped player.
  if (const std::optional<PlayerStatus> status = CurrentPlayerStatus(session_)) {
    if (const std::optional<std::string> command = PlayerCommandForKey(key, *status)) {
      say_(*command);
      return true;
    }
  }
  if (const std::optional<int> mode = ModeForKey(key)) {
    platform::OptionGroup& modes = window->Get<platform::OptionGroup>("modes");
    session_.Run([&modes, mode] { modes.Select(*mode); });
    return true;
  }
  const auto fire = [this, window](const char* control, platform::Event event) {
    session_.Run([window, control, event] { window->Fire(control, event); });
    return true;
  };
  // Enter, and space on a stopped player, play the selected song as a double click does.
  if (key.code == KeyCode::kEnter || key == CharKey(' '))
    return fire("List4", platform::Event::kDblClick);
  if (key == CharKey('l')) return fire("Label9", platform::Event::kClick);
  if (key == CharKey('u')) return fire("Label5", platform::Event::kDblClick);
  if (key == CharKey('m')) return fire("Label13", platform::Event::kClick);
  if (key == CharKey('t')) {
    session_.Run([window] {
      // t fires a right-button MouseDown on the list, as a right click does, without moving the
      // selection.
      window->Fire("List4", platform::Event::kMouseDown, {.button = platform::MouseButton::kRight});
    });
    return true;
  }
  platform::ListBox& list = window->Get<platform::ListBox>("List4");
  // A page is the number of rows the panel shows, not the window's own list height.
  const std::optional<int> index =
      MovedSelection(key, list.ListIndex(), list.ListCount(), list_.Rows());
  if (!index) return false;
  // The index is set only when it changes, so Home on the first entry raises no click.
  if (*index != list.ListIndex()) {
    session_.Run([&list, index] { list.SetListIndex(*index); });
  }
  return true;
}

}  // namespace jelt::ui
