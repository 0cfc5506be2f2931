// The tag viewer (Form9) as a panel while it is loaded and shown: its six rows, each
// caption with the value the window read when it loaded.
#pragma once

#include <vector>

#include "ui/terminal/form_panel.h"

namespace jelt::ui {

class TagViewerPanel final : public FormPanel {
 public:
  explicit TagViewerPanel(app::ProgramHost& session)
      : FormPanel(session, "Form9", "tag viewer", CloseBy{"Label14"}) {}

  std::string Name() const override { return "tags"; }
  bool HandleKey(const Key&) override { return false; }

 private:
  std::vector<StyledText> RenderWindow(const platform::Form& window, int columns,
                                       bool focused) const override;
};

}  // namespace jelt::ui
