// The directory chooser (Form2) as a panel while it is shown: the path of its directory
// list, the directory that its "ok" would take.
#pragma once

#include <vector>

#include "ui/form_panel.h"

namespace jelt::ui {

class DirectoryPanel final : public FormPanel {
 public:
  explicit DirectoryPanel(Session& session) : FormPanel(session, "Form2", "directory") {}

  std::string Name() const override { return "dir"; }
  bool HandleKey(const Key&) override { return false; }

 private:
  std::vector<StyledText> RenderWindow(const platform::Form& window, int columns,
                                       bool focused) const override;
};

}  // namespace jelt::ui
