// The terminal view: what the person sees (the screen) and what his keys do. Keys go to
// the newest open box first, then to the newest open popup menu, then to the panel that has
// the focus, then to the prompt, whose lines are handed to the owner. It knows nothing of the
// world it shows; the owner feeds it the room's lines and acts on the lines typed.
//
// The focus is where the person can see it: the focused panel's title is highlighted, and
// when the panels do not all fit, the others shrink to their titles. A panel that opens
// from a key or a click in a panel takes the focus. A printable key that the focused panel
// does not take moves the focus to the prompt, where it is typed, and the keys after it
// with it, so that a word typed into a panel lands whole in the prompt.
#pragma once

#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "ui/terminal/fitted_line.h"
#include "ui/terminal/line_editor.h"
#include "ui/terminal/menu_cursor.h"
#include "ui/terminal/terminal_panel.h"
#include "ui/terminal/terminal_screen.h"

namespace jelt::ui {

// A message box or an input box while it is up. Boxes nest: a box that comes up while
// another waits for its answer takes the keys until it is answered itself.
struct ModalBox {
  enum class Kind { kMessage, kInput };

  Kind kind = Kind::kMessage;
  std::string title{};
  std::string text{};
  LineEditor editor{};  // the answer of an input box, as it is typed
  bool answered = false;
  // The answer of an input box; nullopt when it was cancelled.
  std::optional<std::string> answer{};
};

class TerminalView {
 public:
  TerminalView(TerminalScreen& screen, std::string member);

  void Open(TerminalSize size);
  void Resize(TerminalSize size);
  // Ctrl-Z: the screen is given back while the program is suspended, and drawn anew at the
  // terminal's size, which may have changed meanwhile, when it goes on.
  void Suspend();
  void Resume(TerminalSize size);

  // A line of the room's transcript, "NAME:\tTEXT".
  void ShowRoomLine(std::string_view line);
  // A line of jelt's own in the room.
  void ShowNotice(std::string_view text);
  // Reads the top line's parts (the player's status, the host's own), which are fitted to
  // the width. They are read anew whenever the panels are drawn or a line comes into the
  // room, which is when what they tell can have changed: a window's labels tick, a command
  // answers, a key acts; and when the owner asks.
  std::function<std::vector<LinePart>()> header_parts;
  void RefreshHeader();
  // The member's screen name, which the prompt shows and his lines in the room are known by.
  void SetMember(std::string member);

  void HandleKey(const Key& key);
  // Keys that came in one read (a paste brings thousands at once): each is handled in turn
  // and the bottom line is drawn once, after the last.
  void HandleKeys(std::span<const Key> keys);

  void OpenBox(ModalBox& box);
  // Takes the box away, answered or not (the wait for it may end by an exception).
  void CloseBox(ModalBox& box);
  // A popup menu, drawn above the panels while it is open; menus nest as boxes do.
  void OpenMenu(MenuCursor& menu);
  void CloseMenu(MenuCursor& menu);

  void AddPanel(TerminalPanel& panel);
  // Draws the panels (and an open menu) anew where they changed; call it when what they show
  // may have.
  void RefreshPanels();
  // Gives the focus to the visible panel of that name; false when there is none.
  bool FocusPanel(std::string_view name);
  // The names of the panels shown, top to bottom, the n-th taking the focus with F(n+1): the
  // function keys follow what is in sight.
  std::vector<std::string> PanelNames() const;
  // Every panel, shown or not, in the order they were added.
  std::vector<const TerminalPanel*> Panels() const;
  // The panel with the focus, by name; "" when the prompt has it.
  std::string FocusedPanelName() const;

  // A line entered at the prompt (never empty).
  std::function<void(const std::string& line)> on_line;
  // F1, or "?" in a panel that has no use for it.
  std::function<void()> on_help;
  // Ctrl-C anywhere, or Ctrl-D on an empty prompt.
  std::function<void()> on_quit;
  // Ctrl-Z.
  std::function<void()> on_suspend;
  // The time in seconds, to tell a double click from two clicks; without it, none is double.
  std::function<double()> now;
  // Two left presses on one cell within this many seconds are a double click.
  static constexpr double kDoubleClick_s = 0.5;
  // The room's rows that a turn of the wheel scrolls.
  static constexpr int kWheelRows = 3;

 private:
  // Hands one key to whatever takes it, without drawing the bottom line.
  void Dispatch(const Key& key);
  void HandleBoxKey(ModalBox& box, const Key& key);
  // A click on a panel goes to it, with the focus; one on an open menu goes to the menu
  // alone; the prompt and the boxes take none.
  void HandleMouse(const MouseEvent& mouse);
  void HandlePromptKey(const Key& key);
  // A key for the focused panel: its own keys, or the view's in a panel.
  void HandlePanelKey(TerminalPanel& panel, const Key& key);
  // Which panels are visible now, by index.
  std::vector<bool> VisiblePanels() const;
  // After a key or a click in a panel: a panel that was not visible before takes the focus.
  void FocusOpenedPanel(const std::vector<bool>& visible_before);
  void FocusPanelAt(std::size_t index);
  // F(nth + 2): the nth panel shown, or a word that there is none.
  void FocusShownPanel(std::size_t nth);
  void ClosePanel(TerminalPanel& panel);
  TerminalPanel* FocusedPanel() const;
  void AnswerBox(ModalBox& box, std::optional<std::string> answer);
  void DrawBottom();
  // Sets the top line when its text changed.
  void DrawHeader();

  TerminalScreen& screen_;
  std::string member_;
  LineEditor prompt_;
  std::vector<ModalBox*> boxes_;
  std::vector<MenuCursor*> menus_;
  std::vector<TerminalPanel*> panels_;
  std::optional<std::size_t> focused_panel_;
  std::vector<StyledText> panel_lines_;
  // Where each drawn panel's lines begin in the panel area, and how many there are.
  struct PanelSpan {
    std::size_t panel;
    int first_line;
    int lines;
  };
  std::vector<PanelSpan> panel_spans_;
  // The last left press, for telling a double click.
  std::optional<MouseEvent> last_press_;
  double last_press_at_ = 0;
  std::optional<PanelPlace> panel_cursor_;
  StyledText header_;
};

}  // namespace jelt::ui
