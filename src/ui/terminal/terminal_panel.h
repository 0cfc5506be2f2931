// A panel: one of the program's windows drawn in the panel area above the room, kept
// current while the program runs, and worked with the keyboard while it has the focus.
// The view lays the visible panels out top to bottom in the order they were added; the
// n-th of them on the screen takes the focus with F(n+1), or with "/panel NAME".
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "ui/terminal/html_render.h"
#include "ui/terminal/terminal_keys.h"
#include "ui/terminal/terminal_screen.h"

namespace jelt::ui {

// A key that a panel takes and what it does there, for the line of keys under the focused
// panel and for the help: {"n b", "next, back"}.
struct KeyHint {
  std::string_view keys;
  std::string_view does;
};

// A mouse action on a panel: where it fell, by the panel's line (from its first, 0) and the
// column (from 1), and whether a left press was the second of a double click.
struct PanelClick {
  MouseAction action = MouseAction::kNone;
  int line = 0;
  int column = 0;
  bool twice = false;
};

class TerminalPanel {
 public:
  virtual ~TerminalPanel() = default;

  // The name "/panel" knows it by, such as "player" or "playlist".
  virtual std::string Name() const = 0;
  // Whether it is drawn now (a panel of a window follows the window's visible flag).
  virtual bool Visible() const = 0;
  // Its lines, one row each, for a width; what is wider is cut. `focused` when the keys
  // go to it, so that it can show its selection.
  virtual std::vector<StyledText> Render(int columns, bool focused) const = 0;
  // Where the cursor stands in those lines (counted from the panel's first) while the panel has the
  // focus and a box of it is being filled in; nullopt leaves the cursor at the prompt.
  virtual std::optional<PanelPlace> Cursor(int /*columns*/) const { return std::nullopt; }
  // A key while it has the focus; false when the panel has no use for it. Escape and the
  // function keys are the view's and never come here.
  virtual bool HandleKey(const Key& key) = 0;
  // A mouse action on its lines, which gives it the focus first; false when it has no use for
  // it. Every one has a key as well.
  virtual bool HandleMouse(const PanelClick& /*click*/) { return false; }
  // Every key it takes, the most used first.
  virtual std::vector<KeyHint> Keys() const { return {}; }
  // Whether the panel's window can be closed from the panel: then its title rule ends in a
  // close spot, "[x]", and Ctrl-X closes it while it has the focus.
  virtual bool CanClose() const { return false; }
  virtual void Close() {}
};

}  // namespace jelt::ui
