// The directory chooser (Form2) as a panel while it is shown: its drives with the current
// one marked, the path of its directory list (the directory that "ok" would take), and the
// directories there to walk into, ".." first. With the focus, Up and Down choose one of
// them and Enter opens it, d picks the next drive, o presses "ok" and c "cancel".
#pragma once

#include <string>
#include <vector>

#include "ui/terminal/form_panel.h"
#include "ui/terminal/terminal_panel_frame.h"

namespace jelt::ui {

class DirectoryPanel final : public FormPanel {
 public:
  static constexpr int kListRows = 6;

  explicit DirectoryPanel(app::ProgramHost& session)
      : FormPanel(session, "Form2", "directory", CloseBy{"Command2"}) {}

  std::string Name() const override { return "dir"; }
  std::vector<KeyHint> Keys() const override;
  bool HandleKey(const Key& key) override;
  bool HandleMouse(const PanelClick& click) override;

 private:
  std::vector<StyledText> RenderWindow(const platform::Form& window, int columns,
                                       bool focused) const override;
  // ".." (but at the top), then the directories in the path, sorted.
  std::vector<std::string> Entries(const std::string& path) const;

  mutable ListWindow list_{kListRows};
  mutable std::string shown_path_;
  mutable int chosen_ = 0;
};

}  // namespace jelt::ui
