#include "ui/terminal/terminal_screen.h"

#include <algorithm>

#include "platform/text.h"
#include "ui/terminal/display_width.h"

namespace jelt::ui {

namespace {

constexpr std::string_view kCsi = "\x1b[";
// The header stands out as a bar in reverse video.
constexpr std::string_view kHeaderStyle = "\x1b[0;7m";
constexpr TextStyle kMarkerStyle{Rgb{0x9e, 0x9e, 0x9e}, false, true};
// A bottom line that takes typing keeps this many columns for it, however long its prefix.
constexpr int kLeastEditorColumns = 8;

std::string MoveTo(int row, int column) {
  return std::string(kCsi) + std::to_string(row) + ';' + std::to_string(column) + 'H';
}

// Line feeds on the region's last row scroll the region alone. Setting it moves the cursor.
std::string ScrollRegion(int top, int bottom) {
  return std::string(kCsi) + std::to_string(top) + ';' + std::to_string(bottom) + 'r';
}

std::string ClearLineAt(int row) {
  return MoveTo(row, 1) + "\x1b[0m\x1b[2K";
}

}  // namespace

std::string RestoringSequence() {
  return std::string(kMouseOff) + "\x1b[r\x1b[0m\x1b[?25h\x1b[?1049l";
}

int Width(const StyledText& text) {
  int width = 0;
  for (const StyledRun& run : text)
    width += DisplayWidth(run.text);
  return width;
}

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
  Flush("\x1b[?1049h" + std::string(kMouseOn));
  DrawAll();
}

void TerminalScreen::Close() {
  if (!open_) return;
  open_ = false;
  std::string out = RestoringSequence();
  const std::size_t shown = std::min<std::size_t>(room_.size(), std::max(size_.rows - 2, 1));
  for (auto line = room_.end() - static_cast<std::ptrdiff_t>(shown); line != room_.end(); ++line)
    out += ToAnsi(*line, depth_) + "\x1b[0m\n";
  Flush(std::move(out));
}

void TerminalScreen::Suspend() {
  if (!open_) return;
  open_ = false;
  Flush(RestoringSequence());
}

void TerminalScreen::Resize(TerminalSize size) {
  size_ = size;
  if (open_) DrawAll();
}

StyledText TerminalScreen::ShownPrefix(const StyledText& prefix, bool typing) const {
  const int kept = typing ? std::min(size_.columns, kLeastEditorColumns) : 0;
  return CutToWidth(prefix, size_.columns - kept);
}

int TerminalScreen::EditorColumns(const StyledText& prefix) const {
  return std::max(size_.columns - Width(ShownPrefix(prefix, true)), 1);
}

int TerminalScreen::MostPanelRows() const {
  // The header, at least two lines of room and the bottom line come first.
  return std::max(size_.rows - 4, 0);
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
  if (room_.size() > kKeptRoomLines) room_.pop_front();
  if (!RoomScrolls()) {
    if (!open_ || RoomRows() == 0) return;
    std::string out = "\x1b[?25l";
    DrawRoomRow(out);
    DrawBottom(out);
    Flush(std::move(out));
    return;
  }
  if (back_ > 0) {
    // The lines in sight stay; the marker counts the new one.
    back_ = std::min(back_ + 1, MostBack());
    ++unseen_;
    if (!open_) return;
    std::string out = "\x1b[?25l" + ClearLineAt(RoomBottom()) + ToAnsi(ScrollbackMarker(), depth_);
    DrawBottom(out);
    Flush(std::move(out));
    return;
  }
  if (!open_) return;
  // A line feed on the room's last row scrolls the room, and only the room.
  std::string out =
      "\x1b[?25l" + MoveTo(RoomBottom(), 1) + "\n\r" + ToAnsi(room_.back(), depth_) + "\x1b[0m";
  DrawBottom(out);
  Flush(std::move(out));
}

void TerminalScreen::ScrollRoom(int rows) {
  const int back = std::clamp(back_ + rows, 0, MostBack());
  if (back == back_) return;
  back_ = back;
  if (back_ == 0) unseen_ = 0;
  if (!open_) return;
  std::string out = "\x1b[?25l";
  for (int row = RoomTop(); row <= RoomBottom(); ++row)
    out += ClearLineAt(row);
  DrawRoom(out);
  DrawBottom(out);
  Flush(std::move(out));
}

// Scrolled back, the room's last row is the marker, so the oldest kept line can come into
// sight on the row above it.
int TerminalScreen::MostBack() const {
  // The lines need a scroll region of two rows above the marker's.
  if (RoomRows() < 3) return 0;
  return std::max(static_cast<int>(room_.size()) - RoomRows() + 1, 0);
}

StyledText TerminalScreen::ScrollbackMarker() const {
  std::string text = "── " + std::to_string(back_) + " lines back";
  if (unseen_ > 0) text += ", " + std::to_string(unseen_) + " new";
  text += " · PgDn goes on ──";
  StyledText marker;
  AppendStyled(marker, text, kMarkerStyle);
  // On the region's last row, a marker that ran past the edge would scroll the room.
  return CutToWidth(marker, size_.columns);
}

void TerminalScreen::SetBottom(StyledText prefix, std::optional<LineEditor::Window> editor) {
  bottom_prefix_ = std::move(prefix);
  bottom_editor_ = std::move(editor);
  if (!open_) return;
  std::string out = "\x1b[?25l";
  DrawBottom(out);
  Flush(std::move(out));
}

int TerminalScreen::PanelRows() const {
  return std::min(static_cast<int>(panels_.size()), MostPanelRows());
}

void TerminalScreen::DrawAll() {
  // The room may have fewer rows now than the lines it was scrolled back by.
  back_ = std::min(back_, MostBack());
  if (back_ == 0) unseen_ = 0;
  std::string out = "\x1b[?25l\x1b[r\x1b[0m\x1b[2J";
  DrawHeader(out);
  DrawPanels(out);
  if (RoomScrolls()) {
    out += ScrollRegion(RoomTop(), RoomBottom());
    DrawRoom(out);
  } else if (RoomRows() == 1) {
    DrawRoomRow(out);
  }
  DrawBottom(out);
  Flush(std::move(out));
}

void TerminalScreen::DrawHeader(std::string& out) const {
  if (HeaderRows() == 0) return;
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
    out += ClearLineAt(HeaderRows() + 1 + row);
    out += ToAnsi(CutToWidth(panels_[static_cast<std::size_t>(row)], size_.columns), depth_);
    out += "\x1b[0m";
  }
}

// The lines go in with line feeds on the last row of the scroll region, so that a line
// wider than the screen wraps and pushes the ones above it up, as it does when it comes.
// Scrolled back, the region stops above the marker's row for the while.
void TerminalScreen::DrawRoom(std::string& out) const {
  const int last_row = RoomBottom() - (back_ > 0 ? 1 : 0);
  if (back_ > 0) out += ScrollRegion(RoomTop(), last_row);
  out += MoveTo(last_row, 1);
  const auto end = room_.end() - back_;
  const auto begin = end - std::min<std::ptrdiff_t>(end - room_.begin(), last_row - RoomTop() + 1);
  for (auto line = begin; line != end; ++line)
    out += "\n\r" + ToAnsi(*line, depth_) + "\x1b[0m";
  if (back_ > 0) {
    out += ScrollRegion(RoomTop(), RoomBottom()) + MoveTo(RoomBottom(), 1) +
           ToAnsi(ScrollbackMarker(), depth_) + "\x1b[0m";
  }
}

void TerminalScreen::DrawRoomRow(std::string& out) const {
  out += ClearLineAt(RoomTop());
  if (!room_.empty()) out += ToAnsi(CutToWidth(room_.back(), size_.columns), depth_) + "\x1b[0m";
}

// Nothing written here reaches the last column and goes on: a line that wrapped on the
// screen's last row would scroll the whole screen when the room has no region of its own.
void TerminalScreen::DrawBottom(std::string& out) const {
  const StyledText prefix = ShownPrefix(bottom_prefix_, bottom_editor_.has_value());
  const int prefix_width = Width(prefix);
  out += ClearLineAt(size_.rows);
  out += ToAnsi(prefix, depth_);
  out += "\x1b[0m";
  const LineEditor::Window editor = bottom_editor_.value_or(LineEditor::Window{});
  for (const StyledRun& run : CutToWidth({{editor.text, {}}}, size_.columns - prefix_width))
    out += run.text;
  if (panel_cursor_ && panel_cursor_->line < PanelRows()) {
    out += MoveTo(HeaderRows() + 1 + panel_cursor_->line,
                  std::min(panel_cursor_->column + 1, size_.columns));
  } else {
    out += MoveTo(size_.rows, std::min(prefix_width + editor.cursor_column + 1, size_.columns));
  }
  out += "\x1b[?25h";
}

void TerminalScreen::Flush(std::string out) const {
  write_(out);
}

}  // namespace jelt::ui
