// The main window as a panel: the song on "mp3:" with its elapsed time and length, the
// three end-of-song modes with the selected one marked, and the play list with its
// selection and the song that plays. With the focus, Up and Down (Page Up, Page Down, Home,
// End) move the play list's selection, Enter double-clicks it (with nothing selected, it
// selects the first song), the player's keys
// (ui/player_keys.h) say their chat commands, 1, 2 and 3 select the modes "Normal", "Cont."
// and "Rand", which runs the mode buttons' own handling, l clicks "PLay List", u
// double-clicks the title strip, m clicks "Menu" and t right-clicks the play list.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "ui/terminal/form_panel.h"
#include "ui/terminal/terminal_panel_frame.h"

namespace jelt::ui {

class PlayerPanel final : public FormPanel {
 public:
  // How many entries of the play list are in sight at once, at the least.
  static constexpr int kListRows = 6;

  // Says a line in the room as the member.
  using Say = std::function<void(const std::string& line)>;

  PlayerPanel(app::ProgramHost& session, Say say);

  std::string Name() const override { return "player"; }
  std::vector<KeyHint> Keys() const override;
  bool HandleKey(const Key& key) override;
  bool HandleMouse(const PanelClick& click) override;
  // The play list takes what a terminal of that many rows can give it, leaving the room
  // about half of the screen.
  void FitToTerminal(int terminal_rows);

 private:
  std::vector<StyledText> RenderWindow(const platform::Form& window, int columns,
                                       bool focused) const override;

  // Where the play list is scrolled to belongs to the panel, not to the program: it
  // follows the selection however the selection moves.
  mutable ListWindow list_{kListRows};
  // The width it was drawn at last, which a click on the mode line finds its items by.
  mutable int columns_ = 80;
  // A word of the panel's own about the last key, until the next.
  std::string note_;
  Say say_;
};

// Where a key moves the selection of a list of `count` entries with `page` rows in sight
// (-1 for none selected): Up from none comes in at the last entry, Down at the first, and
// neither goes past an end. nullopt for a key that moves nothing.
std::optional<int> MovedSelection(const Key& key, int selected, int count, int page);

}  // namespace jelt::ui
