// The command list window (Form7) as a panel while it is shown: its lines, read-only. With
// the focus, Up and Down (Page Up, Page Down, Home, End) scroll through them.
#pragma once

#include <vector>

#include "ui/terminal/form_panel.h"
#include "ui/terminal/terminal_panel_frame.h"

namespace jelt::ui {

class CommandListPanel final : public FormPanel {
 public:
  static constexpr int kListRows = 8;

  explicit CommandListPanel(app::ProgramHost& session)
      : FormPanel(session, "Form7", "commands", CloseBy{std::string(kHide)}) {}

  std::string Name() const override { return "commands"; }
  std::vector<KeyHint> Keys() const override;
  bool HandleKey(const Key& key) override;
  bool HandleMouse(const PanelClick& click) override;

 private:
  std::vector<StyledText> RenderWindow(const platform::Form& window, int columns,
                                       bool focused) const override;

  mutable ListWindow list_{kListRows};
};

}  // namespace jelt::ui
