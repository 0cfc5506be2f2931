/*
 * Draws a full-screen terminal layout as escape-sequence strings: a reverse-video header on row 1,
 * panel lines from row 2, a scrolling room of recent lines, and a bottom line of a prefix and a
 * line editor's window. The setters always store their state but write only while open_ is set, so
 * Open draws whatever was set before it. Each partial redraw hides the cursor first and ends with
 * DrawBottom, which places the cursor and shows it again; each string goes out in one Flush to
 * write_.
 */
#include "ui/terminal_screen.h"

#include <algorithm>

#include "platform/text.h"
#include "ui/display_width.h"

namespace jelt::ui {

namespace {

constexpr std::string_view kCsi = "\x1b[";
// The header stands out as a bar in reverse video.
constexpr std::string_view kHeaderStyle = "\x1b[0;7m";

std::string MoveTo(int row, int column) {
  return std::string(kCsi) + std::to_string(row) + ';' + std::to_string(column) + 'H';
}

std::string ClearLineAt(int row) {
  return MoveTo(row, 1) + "\x1b[0m\x1b[2K";
}

}  // namespace

int Width(const StyledText& text) {
  int width = 0;
  for (const StyledRun& run : text)
    width += DisplayWidth(run.text);
  return width;
}

// Keeps whole characters while they fit and stops at the first one that would pass columns. E.g.
// runs "abc" and "defg" cut to 5 give "abc" and "de"; a two-column character arriving with 4
// columns used is dropped, leaving the line one column short.
StyledText CutToWidth(const StyledText& text, int columns) {
  StyledText out;
  int used = 0;
  for (const StyledRun& run : text) {
    std::string kept;
    for (std::size_t at = 0; at < run.text.size();) {
      const std::size_t start = at;
      const int width = CharWidth(platform::NextChar(run.text, at));
      if (used + width > columns) {
        AppendStyled(out, kept, run.style);
        return out;
      }
      used += width;
      kept.append(run.text, start, at - start);
    }
    AppendStyled(out, kept, run.style);
  }
  return out;
}

void TerminalScreen::Open(TerminalSize size) {
  open_ = true;
  size_ = size;
  // Enters the alternate screen and sends kMouseOn before the first full draw.
  Flush("\x1b[?1049h" + std::string(kMouseOn));
  DrawAll();
}

void TerminalScreen::Close() {
  if (!open_) return;
  open_ = false;
  // Resets the scroll region and style, shows the cursor and leaves the alternate screen, then
  // reprints the newest room lines so they stay on the ordinary screen.
  std::string out = std::string(kMouseOff) + "\x1b[r\x1b[0m\x1b[?25h\x1b[?1049l";
  // E.g. 24 rows reprint up to 22 lines; any size reprints at least one when the room has lines.
  const std::size_t shown = std::min<std::size_t>(room_.size(), std::max(size_.rows - 2, 1));
  for (auto line = room_.end() - static_cast<std::ptrdiff_t>(shown); line != room_.end(); ++line)
    out += ToAnsi(*line) + "\x1b[0m\n";
  Flush(std::move(out));
}

void TerminalScreen::Resize(TerminalSize size) {
  size_ = size;
  if (open_) DrawAll();
}

int TerminalScreen::EditorColumns(const StyledText& prefix) const {
  // Columns left after the prefix as DrawBottom cuts it, never below 1; e.g. 80 columns and a
  // prefix 10 wide leave 70.
  return std::max(size_.columns - Width(CutToWidth(prefix, size_.columns)), 1);
}

void TerminalScreen::SetHeader(StyledText header) {
  header_ = std::move(header);
  if (!open_) return;
  std::string out = "\x1b[?25l";
  DrawHeader(out);
  DrawBottom(out);
  Flush(std::move(out));
}

void TerminalScreen::SetPanelLines(std::vector<StyledText> lines,
                                   std::optional<PanelPlace> cursor) {
  // Taken before the swap: a change in how many panel rows show needs DrawAll, the only place the
  // room's scroll region is set.
  const int old_rows = PanelRows();
  panels_ = std::move(lines);
  panel_cursor_ = cursor;
  if (!open_) return;
  if (PanelRows() != old_rows) {
    DrawAll();
    return;
  }
  std::string out = "\x1b[?25l";
  DrawPanels(out);
  DrawBottom(out);
  Flush(std::move(out));
}

void TerminalScreen::AddRoomLine(StyledText line) {
  room_.push_back(std::move(line));
  // Holds at most kKeptRoomLines lines, dropping the oldest.
  if (room_.size() > kKeptRoomLines) room_.pop_front();
  if (!open_) return;
  // A line feed on the room's last row scrolls the room, and only the room.
  std::string out =
      "\x1b[?25l" + MoveTo(RoomBottom(), 1) + "\n\r" + ToAnsi(room_.back()) + "\x1b[0m";
  DrawBottom(out);
  Flush(std::move(out));
}

void TerminalScreen::SetBottom(StyledText prefix, LineEditor::Window editor) {
  bottom_prefix_ = std::move(prefix);
  bottom_editor_ = std::move(editor);
  if (!open_) return;
  std::string out = "\x1b[?25l";
  DrawBottom(out);
  Flush(std::move(out));
}

int TerminalScreen::PanelRows() const {
  // The header, at least two lines of room and the bottom line come first.
  const int most = std::max(size_.rows - 4, 0);
  // E.g. 24 rows allow up to 20 panel rows; 4 rows or fewer allow none.
  return std::min(static_cast<int>(panels_.size()), most);
}

void TerminalScreen::DrawAll() {
  std::string out = "\x1b[?25l\x1b[r\x1b[0m\x1b[2J";
  DrawHeader(out);
  DrawPanels(out);
  // Set after the panels and before DrawRoom, whose line feeds scroll only within this region.
  out += std::string(kCsi) + std::to_string(RoomTop()) + ';' + std::to_string(RoomBottom()) + 'r';
  DrawRoom(out);
  DrawBottom(out);
  Flush(std::move(out));
}

void TerminalScreen::DrawHeader(std::string& out) const {
  // Run styles are dropped so the whole bar takes kHeaderStyle, padded with spaces to the full
  // width.
  const StyledText shown = CutToWidth(header_, size_.columns);
  std::string text;
  for (const StyledRun& run : shown)
    text += run.text;
  out += ClearLineAt(1);
  out += kHeaderStyle;
  out += text;
  out +=
      std::string(static_cast<std::size_t>(std::max(size_.columns - DisplayWidth(text), 0)), ' ');
  out += "\x1b[0m";
}

void TerminalScreen::DrawPanels(std::string& out) const {
  for (int row = 0; row < PanelRows(); ++row) {
    out += ClearLineAt(2 + row);
    out += ToAnsi(CutToWidth(panels_[static_cast<std::size_t>(row)], size_.columns));
    out += "\x1b[0m";
  }
}

void TerminalScreen::DrawRoom(std::string& out) const {
  // The room's height, at least 1; only that many newest lines are written, each after a line feed
  // on the room's last row.
  const std::size_t rows = static_cast<std::size_t>(std::max(RoomBottom() - RoomTop() + 1, 1));
  const std::size_t shown = std::min(room_.size(), rows);
  out += MoveTo(RoomBottom(), 1);
  for (auto line = room_.end() - static_cast<std::ptrdiff_t>(shown); line != room_.end(); ++line)
    out += "\n\r" + ToAnsi(*line) + "\x1b[0m";
}

void TerminalScreen::DrawBottom(std::string& out) const {
  const StyledText prefix = CutToWidth(bottom_prefix_, size_.columns);
  const int prefix_width = Width(prefix);
  out += ClearLineAt(size_.rows);
  out += ToAnsi(prefix);
  out += "\x1b[0m";
  out += bottom_editor_.text;
  // The cursor goes to the panel place when one is set and its line is shown, else after the
  // prefix; columns are 1-based and clamped to the last, so prefix width 3 and cursor column 5
  // give column 9.
  if (panel_cursor_ && panel_cursor_->line < PanelRows()) {
    out += MoveTo(2 + panel_cursor_->line, std::min(panel_cursor_->column + 1, size_.columns));
  } else {
    out += MoveTo(size_.rows,
                  std::min(prefix_width + bottom_editor_.cursor_column + 1, size_.columns));
  }
  out += "\x1b[?25h";
}

void TerminalScreen::Flush(std::string out) const {
  write_(out);
}

}  // namespace jelt::ui
