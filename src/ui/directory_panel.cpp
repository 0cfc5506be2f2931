/*
 * Renders the directory chooser window as two panel lines: an untitled title bar sized to the
 * width and focus, then its directory list's path.
 */
#include "ui/directory_panel.h"

#include "ui/terminal_panel_frame.h"

namespace jelt::ui {

std::vector<StyledText> DirectoryPanel::RenderWindow(const platform::Form& window, int columns,
                                                     bool focused) const {
  StyledText path;
  AppendStyled(path, " " + std::string(kOtherMark), kPanelTextStyle);
  AppendStyled(path, window.Get<platform::DirList>("Dir1").Path(), kPanelValueStyle);
  return {Title("", columns, focused), path};
}

}  // namespace jelt::ui
