// The stop-busting window (Form8) as a panel while it is shown: its one button, "stop", which
// a click presses, and Enter or the space bar while the panel has the focus.
#pragma once

#include <vector>

#include "ui/terminal/form_panel.h"

namespace jelt::ui {

class StopBustingPanel final : public FormPanel {
 public:
  explicit StopBustingPanel(app::ProgramHost& session) : FormPanel(session, "Form8", "busting") {}

  std::string Name() const override { return "busting"; }
  std::vector<KeyHint> Keys() const override;
  bool HandleKey(const Key& key) override;
  bool HandleMouse(const PanelClick& click) override;

 private:
  std::vector<StyledText> RenderWindow(const platform::Form& window, int columns,
                                       bool focused) const override;
  void Press();
};

}  // namespace jelt::ui
