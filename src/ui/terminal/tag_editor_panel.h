// The tag editor (Form10) as a panel while it is loaded and shown: its caption (the song it
// edits) in its title, its five rows with their text boxes, and the buttons "Set Tags" and
// "Cancel". With the focus, Up, Down and Tab go
// from box to box and on to the buttons; what is typed goes into the focused box, with the
// prompt's line editing; Enter goes on to the next box, or presses the focused button.
// A tag keeps Windows-1252 alone: a character beyond it is marked in its box as it is typed,
// and "Set Tags" first names every such character, which it would write as "?"; pressed
// again on the same text, it writes.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "ui/terminal/form_panel.h"
#include "ui/terminal/line_editor.h"

namespace jelt::ui {

class TagEditorPanel final : public FormPanel {
 public:
  explicit TagEditorPanel(app::ProgramHost& session);

  std::string Name() const override { return "edittags"; }
  std::vector<KeyHint> Keys() const override;
  std::optional<PanelPlace> Cursor(int columns) const override;
  bool HandleKey(const Key& key) override;

 private:
  // Where the focus can stand: the five boxes top to bottom, then the two buttons.
  static constexpr int kBoxCount = 5;
  static constexpr int kSetTags = 5;
  static constexpr int kCancel = 6;
  static constexpr int kStopCount = 7;

  std::vector<StyledText> RenderWindow(const platform::Form& window, int columns,
                                       bool focused) const override;
  void HandleBoxKey(platform::TextBox& box, const Key& key);
  // Clicks one of the window's buttons.
  void Press(std::string_view button);
  // The box's text as it is being edited: the panel's line editor while that holds the
  // box's text, or else the text as the program left it, with the cursor at its end.
  LineEditor Shown(const platform::TextBox& box, int stop) const;

  int stop_ = 0;
  LineEditor line_;
  // The box that line_ was filled from; -1 for none.
  int line_stop_ = -1;
  // A button's work is going on ("Set Tags" waits before the window goes).
  bool pressing_ = false;
  // The boxes' text when "Set Tags" was pressed and the characters that the tag cannot keep
  // were named; "" while none were.
  std::string warned_;
};

}  // namespace jelt::ui
