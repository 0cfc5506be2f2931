#include "ui/terminal/player_panel.h"

#include <algorithm>

#include "app/form1.h"
#include "app/settings.h"
#include "player/player_state.h"
#include "ui/terminal/display_width.h"
#include "ui/terminal/fitted_line.h"
#include "ui/terminal/mode_line.h"
#include "ui/terminal/player_keys.h"
#include "ui/terminal/status_line.h"

namespace jelt::ui {

namespace {

// Given to list_.Lines for a play list with no entries; it names the chat command that fills the
// list.
constexpr std::string_view kNoSongs = "no songs: set a directory with dir PATH";

// " mp3: NAME" on the left and "ELAPSED / LENGTH" on the right; a name too long for the
// line gives way to the times, shortened at the end of a word, and on a line too narrow for
// both the times give way to the name.
StyledText SongLine(const platform::Form& window, std::string_view song, int columns) {
  // The head takes 6 columns; the line is laid out as head, name, padding, times.
  constexpr std::string_view kHead = " mp3: ";
  constexpr int kLeastName = 8;
  std::string times = "  " + window.Get<platform::Label>("Label2").Caption() + " / " +
                      window.Get<platform::Label>("Label3").Caption();
  // Times are dropped when they would leave the name fewer than 8 columns: at 40 columns with "
  // 1:02 / 3:45" (13 wide) the name gets 40 - 6 - 13 = 21; at 25 columns it would get 6, so the
  // times go and the name gets 19.
  if (columns - DisplayWidth(kHead) - DisplayWidth(times) < kLeastName) times.clear();
  const int room = columns - DisplayWidth(kHead) - DisplayWidth(times);
  StyledText line;
  AppendStyled(line, kHead, kPanelTextStyle);
  StyledText name;
  AppendStyled(name, song, kPanelValueStyle);
  // std::max keeps the width at 0 when the line is narrower than the head alone.
  name = ShortenAtWord(name, std::max(room, 0));
  for (const StyledRun& run : name)
    AppendStyled(line, run.text, run.style);
  if (times.empty()) return line;
  // Pads with spaces so the times end at the right edge: with room 21 and a name 12 wide, 9 spaces
  // go between them.
  AppendStyled(line, std::string(static_cast<std::size_t>(std::max(room - Width(name), 0)), ' '),
               kPanelTextStyle);
  AppendStyled(line, times, kPanelValueStyle);
  return line;
}

// Keys 1, 2 and 3 map to the player's mode values in the order the mode buttons list them.
std::optional<int> ModeForKey(const Key& key) {
  if (key == CharKey('1')) return player::kNormal;
  if (key == CharKey('2')) return player::kContinuous;
  if (key == CharKey('3')) return player::kRandom;
  return std::nullopt;
}

// A window counts as rolled up exactly when its height equals Form1's rolled height.
bool RolledUp(const platform::Form& window) {
  return window.Height() == app::Form1::kRolledHeight;
}

}  // namespace

std::optional<int> MovedSelection(const Key& key, int selected, int count, int page) {
  const int last = count - 1;
  int moved = selected;
  switch (key.code) {
    case KeyCode::kDown:
      // From none selected (-1), Down comes in at 0.
      moved = std::min(selected + 1, last);
      break;
    case KeyCode::kUp:
      moved = selected < 0 ? last : std::max(selected - 1, 0);
      break;
    case KeyCode::kPageDown:
      // From none, Page Down counts from the first entry: with page 6 it lands on 6, or on the
      // last entry if the list is shorter.
      moved = std::min(std::max(selected, 0) + page, last);
      break;
    case KeyCode::kPageUp:
      // From none, Page Up gives max(-1 - page, 0), which is 0.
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

// At 40 rows the list gets 40 / 2 - 5 = 15 rows; at 20 rows the 5 it would get is raised to
// kListRows.
void PlayerPanel::FitToTerminal(int terminal_rows) {
  // The panel's title, song and mode lines take three rows, the screen's top and bottom
  // lines two more.
  list_.SetRows(std::max(terminal_rows / 2 - 5, kListRows));
}

PlayerPanel::PlayerPanel(app::ProgramHost& session, Say say)
    : FormPanel(session, "Form1", std::string(app::kProgramTitle), CloseBy{std::string(kHide)}),
      say_(std::move(say)) {}

std::vector<KeyHint> PlayerPanel::Keys() const {
  return {{"Enter", "play the chosen song"},
          {"space", "pause, play"},
          {"n b", "next, back"},
          {"+ -", "volume"},
          {"← →", "seek 10 s"},
          {"1 2 3", "mode Normal, Cont., Rand"},
          {"l", "PLay List"},
          {"m", "Menu"},
          {"t", "the play list's menu"},
          {"u", "roll up or down"},
          {"↑ ↓ PgUp PgDn Home End", "choose a song"}};
}

std::vector<StyledText> PlayerPanel::RenderWindow(const platform::Form& window, int columns,
                                                  bool focused) const {
  // Render is const, so columns_ is mutable; HandleMouse rebuilds the mode line at this width, so
  // a mode-line click is only placed right after a render at the current width.
  columns_ = columns;
  const platform::ListBox& list = window.Get<platform::ListBox>("List4");
  const int count = list.ListCount();
  // Follow runs before Range and Lines so the scrolled window already contains the selection when
  // the title and rows are built.
  list_.Follow(list.ListIndex(), count);
  // Rolled up, the window is its title strip alone.
  if (RolledUp(window)) {
    std::vector<StyledText> lines{Title("rolled up", columns, focused)};
    if (focused) AddPanelKeys(lines, Keys(), columns);
    return lines;
  }
  // With no program running, status is empty: the song line shows no name and no entry is marked
  // as playing.
  const std::optional<PlayerStatus> status = CurrentPlayerStatus(session_);
  std::vector<StyledText> lines{
      Title(list_.Range(count), columns, focused),
      SongLine(window, status ? status->song : "", columns),
      ModeLine(window.Get<platform::OptionGroup>("modes"), columns).Line()};
  for (StyledText& line : list_.Lines(list.Items(), list.ListIndex(), true, kNoSongs,
                                      status ? status->PlayingIndex() : -1))
    lines.push_back(std::move(line));
  // note_ is cleared at the start of each HandleKey, so a note lasts exactly until the next key.
  if (!note_.empty()) {
    StyledText note;
    AppendStyled(note, " " + note_, kPanelValueStyle);
    lines.push_back(std::move(note));
  }
  if (focused) AddPanelKeys(lines, Keys(), columns);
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
    // The wheel moves the view three entries without changing the selection.
    list_.Scroll(click.action == MouseAction::kWheelUp ? -3 : 3, list.ListCount());
    return true;
  }
  const bool left = click.action == MouseAction::kLeftPress;
  const bool right = click.action == MouseAction::kRightPress;
  if (!left && !right) return false;
  // A rolled up window shows only its title, so it has no mode line or rows to click.
  if (RolledUp(*window)) return false;
  if (click.line == 2 && left) {
    platform::OptionGroup& modes = window->Get<platform::OptionGroup>("modes");
    // The same ModeLine built at the last drawn width, so the click is measured against the layout
    // that was on screen.
    const std::optional<ModeLine::Target> target = ModeLine(modes, columns_).At(click.column);
    if (target && target->mode) {
      session_.Run([&modes, mode = *target->mode] { modes.Select(mode); });
    } else if (target) {
      session_.Run([window, label = std::string(target->label)] {
        window->Fire(label, platform::Event::kClick);
      });
    }
    return true;
  }
  const int index = list_.Top() + click.line - kFirstListLine;
  // A click past the last row in sight, or above the list, is left to the caller; index was
  // computed first but is only used after this check.
  if (click.line < kFirstListLine || click.line >= kFirstListLine + list_.Rows()) return false;
  // A right press only raises the list's MouseDown with the right button; a left press raises
  // MouseDown, then selects, then double-clicks on a second click.
  session_.Run([window, &list, index, right, twice = click.twice] {
    const platform::EventArgs args{.button = right ? platform::MouseButton::kRight
                                                   : platform::MouseButton::kLeft};
    if (right) {
      window->Fire("List4", platform::Event::kMouseDown, args);
      return;
    }
    window->Fire("List4", platform::Event::kMouseDown, args);
    // Rows below the last entry still raise MouseDown but leave the selection unchanged.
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
  note_.clear();
  const std::optional<PlayerStatus> status = CurrentPlayerStatus(session_);
  if (status) {
    // Player commands come first, so space pauses a playing song; on a stopped player
    // PlayerCommandForKey gives none and space falls through to the Enter branch.
    if (const std::optional<std::string> command = PlayerCommandForKey(key, *status)) {
      say_(*command);
      return true;
    }
    // Left and Right with no song length would otherwise reach MovedSelection, which ignores them;
    // here they are consumed with a note instead.
    if ((key.code == KeyCode::kRight || key.code == KeyCode::kLeft) && status->length_s <= 0) {
      note_ = "No song is open to seek in: Enter or space plays the chosen one.";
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
  // Enter, and space on a stopped player, play the selected song as a double click does;
  // with none selected, the first.
  if (key.code == KeyCode::kEnter || key == CharKey(' ')) {
    platform::ListBox& list = window->Get<platform::ListBox>("List4");
    // An empty list gets a note instead of a double click with nothing to play.
    if (list.ListCount() == 0) {
      note_ = "Nothing to play: set a directory with dir PATH.";
      return true;
    }
    session_.Run([window, &list] {
      // With none selected the first song is chosen inside the same step, before the double click
      // reads the selection.
      if (list.ListIndex() < 0) list.SetListIndex(0);
      window->Fire("List4", platform::Event::kDblClick);
    });
    return true;
  }
  // l, u and m raise events on the window's labels exactly as a click or double click on them
  // would.
  if (key == CharKey('l')) return fire("Label9", platform::Event::kClick);
  if (key == CharKey('u')) return fire("Label5", platform::Event::kDblClick);
  if (key == CharKey('m')) return fire("Label13", platform::Event::kClick);
  if (key == CharKey('t')) {
    // t raises the same right-button MouseDown that a right click on a row does.
    session_.Run([window] {
      window->Fire("List4", platform::Event::kMouseDown, {.button = platform::MouseButton::kRight});
    });
    return true;
  }
  platform::ListBox& list = window->Get<platform::ListBox>("List4");
  const std::optional<int> index =
      MovedSelection(key, list.ListIndex(), list.ListCount(), list_.Rows());
  if (!index) return false;
  // A key that lands on the current entry, such as Down on the last one, runs no step but is still
  // handled.
  if (*index != list.ListIndex()) {
    session_.Run([&list, index] { list.SetListIndex(*index); });
  }
  return true;
}

}  // namespace jelt::ui
