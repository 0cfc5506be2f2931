// What a terminal shows after it was sent some bytes: enough of a VT100 to read the screens
// that jelt draws (cursor moves, erasing, a scroll region, line feeds that scroll it, the
// automatic wrap at the right edge, the alternate screen). Styles are dropped; each cell
// holds one character as UTF-8. A wide character takes its cell and leaves the next one
// empty ("").
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace jelt::test {

class ScreenModel {
 public:
  ScreenModel(int rows, int columns);

  void Feed(std::string_view bytes);
  // A resize keeps what fits, as terminals do.
  void Resize(int rows, int columns);

  // A row (from 1) as text, blanks at its end left out.
  std::string Row(int row) const;
  bool OnAlternateScreen() const { return alternate_; }
  int Rows() const { return rows_; }

 private:
  using Grid = std::vector<std::vector<std::string>>;

  void Put(char32_t c);
  void LineFeed();
  void Csi(std::string_view params, char final);
  Grid Blank() const;

  int rows_, columns_;
  Grid normal_, alternate_grid_;
  bool alternate_ = false;
  int row_ = 0, column_ = 0;  // from 0
  int top_ = 0, bottom_;      // the scroll region, from 0, both inside it
  std::string pending_;       // an escape sequence or a character cut between two Feeds
};

}  // namespace jelt::test
