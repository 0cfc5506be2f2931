// The picture in the terminal, top to bottom: a header line that says what runs, the
// panel area (the program's windows, when they are shown as panels), the room, which
// scrolls on its own, and the bottom line where the person types or answers a box.
//
// A terminal of any size gets a picture that makes sense: the bottom line comes first, then
// the header, then the room; the panels take only what leaves the room two rows. So a
// terminal of one row shows the bottom line alone, one of two rows the header above it.
//
// The room is a scroll region of the terminal, so a new line there scrolls the room
// alone and leaves the bottom line, with whatever the person has half typed, where it is.
// Everything is written with escape sequences of ECMA-48 and xterm (alternate screen,
// scroll region, 24-bit colour), one write per change.
#pragma once

#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "ui/terminal/html_render.h"
#include "ui/terminal/line_editor.h"
#include "ui/terminal/terminal_mode.h"

namespace jelt::ui {

// A place in the panel area: a line of it and a column on that line, both from 0.
struct PanelPlace {
  int line = 0;
  int column = 0;
  bool operator==(const PanelPlace&) const = default;
};

class TerminalScreen {
 public:
  using Writer = std::function<void(std::string_view bytes)>;

  // How many of the room's lines are kept for redrawing and for the goodbye.
  static constexpr std::size_t kKeptRoomLines = 500;

  TerminalScreen(Writer write, ColourDepth depth) : write_(std::move(write)), depth_(depth) {}

  // Takes the alternate screen at this size, asks for the mouse's reports, and draws
  // everything.
  void Open(TerminalSize size);
  // Stops the mouse's reports, gives the normal screen back and leaves the last of the
  // room's lines on it, so that what was said last stays in sight.
  void Close();
  // Stops the mouse's reports and gives the normal screen back for a while (the program is
  // suspended); Open takes the alternate one and the mouse again and draws everything.
  void Suspend();
  void Resize(TerminalSize size);

  const TerminalSize& Size() const { return size_; }
  // The columns left for the line editor after a prefix on the bottom line.
  int EditorColumns(const StyledText& prefix) const;
  // The most lines the panel area can show at this size.
  int MostPanelRows() const;

  void SetHeader(StyledText header);
  // The panel area's lines; it never takes more than leaves the room two lines. With a
  // cursor place, the cursor stands there (a box of a panel is being filled in) instead of
  // on the bottom line.
  void SetPanelLines(std::vector<StyledText> lines,
                     std::optional<PanelPlace> cursor = std::nullopt);
  void AddRoomLine(StyledText line);
  // The room's scrollback: moves the room back (towards older lines) by a number of rows, or
  // on with a negative number, within the kept lines. While it is scrolled back, new lines
  // leave it where it is, and its last row says how far back it is and how many lines came
  // meanwhile.
  void ScrollRoom(int rows);
  // The rows the room has on the screen; none on a terminal of one or two rows.
  int RoomRows() const { return std::max(RoomBottom() - RoomTop() + 1, 0); }
  // The bottom line: a prefix and what of the editor's line is in sight, with the cursor;
  // nullopt for a bottom line that takes no typing (a message box's, a menu's).
  void SetBottom(StyledText prefix, std::optional<LineEditor::Window> editor);

 private:
  int HeaderRows() const { return size_.rows >= 2 ? 1 : 0; }
  int PanelRows() const;
  int RoomTop() const { return HeaderRows() + PanelRows() + 1; }
  int RoomBottom() const { return size_.rows - 1; }
  // The room scrolls in a region of its own only when it has two rows at the least: the
  // terminal takes no region of one row.
  bool RoomScrolls() const { return RoomRows() >= 2; }
  // The prefix as the bottom line shows it: cut so that a line that takes typing keeps
  // some columns for it.
  StyledText ShownPrefix(const StyledText& prefix, bool typing) const;

  void DrawAll();
  void DrawHeader(std::string& out) const;
  void DrawPanels(std::string& out) const;
  void DrawRoom(std::string& out) const;
  // A room of one row shows the last line on it, cut to the width, without a line feed.
  void DrawRoomRow(std::string& out) const;
  StyledText ScrollbackMarker() const;
  int MostBack() const;
  void DrawBottom(std::string& out) const;
  void Flush(std::string out) const;

  Writer write_;
  ColourDepth depth_;
  bool open_ = false;
  TerminalSize size_;
  StyledText header_;
  std::vector<StyledText> panels_;
  std::optional<PanelPlace> panel_cursor_;
  std::deque<StyledText> room_;
  int back_ = 0;    // rows the room is scrolled back
  int unseen_ = 0;  // lines that came while it was
  StyledText bottom_prefix_;
  std::optional<LineEditor::Window> bottom_editor_;
};

// The bytes that give the terminal back as it was before Open: the mouse's reports off, the
// whole screen as the scroll region, the plain style, the cursor shown, the normal screen.
std::string RestoringSequence();

// The columns the text takes.
int Width(const StyledText& text);
// The text cut to a number of columns.
StyledText CutToWidth(const StyledText& text, int columns);

}  // namespace jelt::ui
