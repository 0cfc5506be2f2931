#include "ui/player_panel.h"

#include <algorithm>

#include "app/settings.h"
#include "player/player_state.h"
#include "ui/display_width.h"

namespace jelt::ui {

namespace {

constexpr std::string_view kKeys =
    "↑ ↓ PgUp PgDn Home End: choose a song   Enter: play it   n c r: mode Normal, Cont., Rand   "
    "l: PLay List   u: roll up or down   m: Menu   t: the play list's menu (a right click)";

// " mp3: NAME" on the left and "ELAPSED / LENGTH" on the right; a name too long for the
// line gives way to the times.
StyledText SongLine(const platform::Form& window, int columns) {
  const std::string times = window.Get<platform::Label>("Label2").Caption() + " / " +
                            window.Get<platform::Label>("Label3").Caption();
  const int room = columns - DisplayWidth(times) - 3;
  StyledText left;
  AppendStyled(left, " mp3: ", kPanelTextStyle);
  AppendStyled(left, window.Get<platform::Label>("Label4").Caption(), kPanelValueStyle);
  StyledText line = CutToWidth(left, std::max(room, 0));
  AppendStyled(line, std::string(static_cast<std::size_t>(std::max(room - Width(line), 0)), ' '),
               kPanelTextStyle);
  AppendStyled(line, "  " + times, kPanelValueStyle);
  return line;
}

// " mode:  (•) Normal  ( ) Cont.  ( ) Rand"
StyledText ModeLine(const platform::OptionGroup& modes) {
  StyledText line;
  AppendStyled(line, " mode:", kPanelTextStyle);
  for (int mode = 0; mode < modes.Count(); ++mode) {
    const bool chosen = modes.IsSelected(mode);
    AppendStyled(line, chosen ? "  (•) " : "  ( ) ", chosen ? kPanelValueStyle : kPanelTextStyle);
    AppendStyled(line, modes.Caption(mode), chosen ? kPanelChosenStyle : kPanelTextStyle);
  }
  return line;
}

std::optional<int> ModeForKey(const Key& key) {
  if (key.code != KeyCode::kChar) return std::nullopt;
  switch (key.ch) {
    case 'n':
    case 'N':
      return player::kNormal;
    case 'c':
    case 'C':
      return player::kContinuous;
    case 'r':
    case 'R':
      return player::kRandom;
    default:
      return std::nullopt;
  }
}

}  // namespace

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

PlayerPanel::PlayerPanel(Session& session)
    : FormPanel(session, "Form1", std::string(app::kProgramTitle)) {}

std::vector<StyledText> PlayerPanel::RenderWindow(const platform::Form& window, int columns,
                                                  bool focused) const {
  const platform::ListBox& list = window.Get<platform::ListBox>("List4");
  const int count = list.ListCount();
  list_.Follow(list.ListIndex(), count);
  std::vector<StyledText> lines{Title(list_.Range(count), columns, focused),
                                SongLine(window, columns),
                                ModeLine(window.Get<platform::OptionGroup>("modes"))};
  for (StyledText& line :
       list_.Lines(list.Items(), list.ListIndex(), true, "no songs: set a directory with dir PATH"))
    lines.push_back(std::move(line));
  if (focused) lines.push_back(PanelKeys(kKeys));
  return lines;
}

// A mode can start a song or show the mode buttons' box, and a selection raises the list's
// click, so each runs as a step of the session.
bool PlayerPanel::HandleKey(const Key& key) {
  platform::Form* window = Window();
  if (window == nullptr) return false;
  if (const std::optional<int> mode = ModeForKey(key)) {
    platform::OptionGroup& modes = window->Get<platform::OptionGroup>("modes");
    session_.Run([&modes, mode] { modes.Select(*mode); });
    return true;
  }
  const auto fire = [this, window](const char* control, platform::Event event) {
    session_.Run([window, control, event] { window->Fire(control, event); });
    return true;
  };
  if (key.code == KeyCode::kEnter) return fire("List4", platform::Event::kDblClick);
  if (key == CharKey('l')) return fire("Label9", platform::Event::kClick);
  if (key == CharKey('u')) return fire("Label5", platform::Event::kDblClick);
  if (key == CharKey('m')) return fire("Label13", platform::Event::kClick);
  if (key == CharKey('t')) {
    session_.Run([window] {
      window->Fire("List4", platform::Event::kMouseDown, {.button = platform::MouseButton::kRight});
    });
    return true;
  }
  platform::ListBox& list = window->Get<platform::ListBox>("List4");
  const std::optional<int> index =
      MovedSelection(key, list.ListIndex(), list.ListCount(), kListRows);
  if (!index) return false;
  if (*index != list.ListIndex()) {
    session_.Run([&list, index] { list.SetListIndex(*index); });
  }
  return true;
}

}  // namespace jelt::ui
