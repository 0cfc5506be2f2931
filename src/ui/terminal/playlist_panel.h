// The play list window (Form3) as a panel while it is shown: the lines of its List1, with
// the selected one marked. With the focus, Up and Down (Page Up, Page Down, Home, End)
// select a line as a click on it does, Enter double-clicks the selected line, x is the
// window's corner label (back to the main window) and c its "close".
#pragma once

#include <vector>

#include "ui/terminal/form_panel.h"
#include "ui/terminal/terminal_panel_frame.h"

namespace jelt::ui {

class PlaylistPanel final : public FormPanel {
 public:
  static constexpr int kListRows = 8;

  explicit PlaylistPanel(app::ProgramHost& session)
      : FormPanel(session, "Form3", "play list", CloseBy{"Label1"}) {}

  std::string Name() const override { return "playlist"; }
  std::vector<KeyHint> Keys() const override;
  bool HandleKey(const Key& key) override;
  bool HandleMouse(const PanelClick& click) override;

 private:
  std::vector<StyledText> RenderWindow(const platform::Form& window, int columns,
                                       bool focused) const override;

  mutable ListWindow list_{kListRows};
};

}  // namespace jelt::ui
