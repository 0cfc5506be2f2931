/*
 * Interprets bytes sent to a terminal into two grids of cells, the normal screen and the alternate
 * one, with a single cursor and scroll region used by both. Feed splits the bytes into CSI
 * sequences, line feeds, carriage returns and printable UTF-8 characters, and hands them to Csi,
 * LineFeed and Put. Any incomplete sequence or character is kept in pending_ for the next Feed.
 * Other control bytes, and escape sequences that are not CSI, are skipped.
 */
#include "support/screen_model.h"

#include <algorithm>
#include <charconv>

#include "platform/text.h"
#include "ui/terminal/display_width.h"

namespace jelt::test {

namespace {

// Splits CSI parameters on ';', with an empty or non-numeric field giving 0: "5;;7" gives 5, 0, 7,
// and "" gives a single 0.
std::vector<int> Numbers(std::string_view params) {
  std::vector<int> numbers;
  std::size_t start = 0;
  while (start <= params.size()) {
    const std::size_t end = std::min(params.find(';', start), params.size());
    int number = 0;
    std::from_chars(params.data() + start, params.data() + end, number);
    numbers.push_back(number);
    start = end + 1;
  }
  return numbers;
}

// A missing or zero parameter takes the default, so "[;5H" puts the cursor on row 1.
int Nth(const std::vector<int>& numbers, std::size_t index, int otherwise) {
  return index < numbers.size() && numbers[index] != 0 ? numbers[index] : otherwise;
}

}  // namespace

ScreenModel::ScreenModel(int rows, int columns)
    : rows_(rows), columns_(columns), bottom_(rows - 1) {
  normal_ = alternate_grid_ = Blank();
}

ScreenModel::Grid ScreenModel::Blank() const {
  return Grid(static_cast<std::size_t>(rows_),
              std::vector<std::string>(static_cast<std::size_t>(columns_), " "));
}

void ScreenModel::Resize(int rows, int columns) {
  // New rows and columns are blank, while rows and columns cut off are lost from the bottom and
  // the right.
  for (Grid* grid : {&normal_, &alternate_grid_}) {
    grid->resize(static_cast<std::size_t>(rows));
    for (auto& row : *grid)
      row.resize(static_cast<std::size_t>(columns), " ");
  }
  rows_ = rows;
  columns_ = columns;
  top_ = 0;
  bottom_ = rows - 1;
  // The cursor is kept inside the new size, and the scroll region is reset to the whole screen.
  row_ = std::min(row_, rows - 1);
  column_ = std::min(column_, columns - 1);
}

std::string ScreenModel::Row(int row) const {
  const Grid& grid = alternate_ ? alternate_grid_ : normal_;
  std::string text;
  for (const std::string& cell : grid[static_cast<std::size_t>(row - 1)])
    text += cell;
  // For a row that is all blank, find_last_not_of gives npos, and npos + 1 wraps round to 0, so
  // the whole text is erased.
  text.erase(text.find_last_not_of(' ') + 1);
  return text;
}

void ScreenModel::Feed(std::string_view bytes) {
  std::string data = pending_ + std::string(bytes);
  pending_.clear();
  std::size_t at = 0;
  while (at < data.size()) {
    const char c = data[at];
    if (c == '\x1b') {
      // An ESC that is the last byte waits in pending_ for the byte after it.
      if (at + 1 >= data.size()) break;
      if (data[at + 1] != '[') {
        // A two-byte escape that is not CSI is skipped together with its second byte.
        at += 2;
        continue;
      }
      std::size_t end = at + 2;
      // Parameter bytes run until a final byte in 0x40 to 0x7E; for example, "\x1b[12;5H" ends at
      // 'H' with the parameters "12;5".
      while (end < data.size() && !(data[end] >= 0x40 && data[end] <= 0x7e))
        ++end;
      // With no final byte yet, the sequence waits in pending_, starting from its ESC.
      if (end >= data.size()) break;
      Csi(std::string_view(data).substr(at + 2, end - at - 2), data[end]);
      at = end + 1;
    } else if (c == '\n') {
      LineFeed();
      ++at;
    } else if (c == '\r') {
      column_ = 0;
      ++at;
    } else if (static_cast<unsigned char>(c) < 0x20) {
      ++at;
    } else {
      const std::size_t start = at;
      const char32_t ch = platform::NextChar(data, at);
      // A replacement character found at the very end, among fewer than four remaining bytes, is
      // taken as a character cut short and kept for the next Feed; anywhere else it is put as it
      // is.
      if (ch == 0xfffd && at >= data.size() && data.size() - start < 4) {
        at = start;
        break;
      }
      Put(ch);
    }
  }
  pending_ = data.substr(at);
}

void ScreenModel::Put(char32_t c) {
  Grid& grid = alternate_ ? alternate_grid_ : normal_;
  const int width = std::max(ui::CharWidth(c), 1);
  // A character wider than the whole row is dropped.
  if (width > columns_) return;
  // A character that does not fit on the row goes on at the start of the next, which
  // scrolls the region when the row is its last, as a terminal's automatic wrap does.
  if (column_ + width > columns_) {
    column_ = 0;
    LineFeed();
  }
  std::string text;
  platform::AppendUtf8(text, c);
  auto& row = grid[static_cast<std::size_t>(row_)];
  row[static_cast<std::size_t>(column_)] = text;
  // The second cell of a wide character is set to "", so Row joins the two without a gap.
  if (width == 2) row[static_cast<std::size_t>(column_ + 1)] = "";
  column_ += width;
}

void ScreenModel::LineFeed() {
  // Outside the region's bottom row the cursor moves down but stops at the last row of the screen,
  // without scrolling.
  if (row_ != bottom_) {
    row_ = std::min(row_ + 1, rows_ - 1);
    return;
  }
  Grid& grid = alternate_ ? alternate_grid_ : normal_;
  // Scrolling removes the region's top row and inserts a blank one at its bottom, leaving the rows
  // outside the region alone; the cursor stays on the bottom row.
  grid.erase(grid.begin() + top_);
  grid.insert(grid.begin() + bottom_,
              std::vector<std::string>(static_cast<std::size_t>(columns_), " "));
}

void ScreenModel::Csi(std::string_view params, char final) {
  Grid& grid = alternate_ ? alternate_grid_ : normal_;
  if (!params.empty() && params[0] == '?') {
    // Only mode 1049 is acted on. Switching to the alternate screen blanks it, and switching back
    // shows the normal grid as it was left.
    if (params.substr(1) == "1049" && (final == 'h' || final == 'l')) {
      alternate_ = final == 'h';
      if (alternate_) alternate_grid_ = Blank();
    }
    return;
  }
  const std::vector<int> n = Numbers(params);
  switch (final) {
    case 'H':
      row_ = std::clamp(Nth(n, 0, 1) - 1, 0, rows_ - 1);
      column_ = std::clamp(Nth(n, 1, 1) - 1, 0, columns_ - 1);
      break;
    case 'J':
      // Only parameter 2, the whole screen, erases anything; 0 and 1 are ignored.
      if (Nth(n, 0, 0) == 2) grid = Blank();
      break;
    case 'K': {
      auto& row = grid[static_cast<std::size_t>(row_)];
      const int mode = Nth(n, 0, 0);
      // Mode 0 clears from the cursor to the end of the row, mode 1 from the start to the cursor
      // inclusive, and mode 2 the whole row. With the cursor at column 3, mode 1 clears columns 0
      // through 3.
      const int from = mode == 0 ? column_ : 0;
      const int to = mode == 1 ? column_ + 1 : columns_;
      std::fill(row.begin() + from, row.begin() + to, " ");
      break;
    }
    case 'r': {
      // A region of less than two rows, or beyond the screen, is not taken.
      const int top = Nth(n, 0, 1) - 1;
      const int bottom = Nth(n, 1, rows_) - 1;
      if (top >= bottom || bottom >= rows_) break;
      top_ = top;
      bottom_ = bottom;
      // Setting a region moves the cursor to the top left corner, as on a VT100.
      row_ = column_ = 0;
      break;
    }
    default:
      break;  // styles and the cursor's visibility show nothing of the text
  }
}

}  // namespace jelt::test
