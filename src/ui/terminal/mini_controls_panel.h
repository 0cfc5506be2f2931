// The mini controls (Form5) as a panel while they are shown: the seven glyphs left to right,
// each named in words (the window draws them in a symbol font), a greyed one in grey. With
// the focus, Left and Right move among them and Enter clicks the one marked; 1 to 7 click a
// glyph at once. A greyed glyph ignores the click, as on the window.
#pragma once

#include <vector>

#include "ui/terminal/form_panel.h"

namespace jelt::ui {

class MiniControlsPanel final : public FormPanel {
 public:
  explicit MiniControlsPanel(app::ProgramHost& session)
      : FormPanel(session, "Form5", "mini controls", CloseBy{std::string(kHide)}) {}

  std::string Name() const override { return "controls"; }
  std::vector<KeyHint> Keys() const override;
  bool HandleKey(const Key& key) override;
  bool HandleMouse(const PanelClick& click) override;

 private:
  std::vector<StyledText> RenderWindow(const platform::Form& window, int columns,
                                       bool focused) const override;
  void Click(int glyph);

  int marked_ = 4;  // play
};

}  // namespace jelt::ui
