// One line for each row of the command table, as the member would type it, with the rows
// the line passes and their arguments.
#pragma once

#include <ostream>
#include <string>
#include <string_view>
#include <vector>

namespace jelt::room_lines {

struct Hit {
  int row;  // 1-based, in table order
  std::string arg;

  bool operator==(const Hit&) const = default;
};

void PrintTo(const Hit& hit, std::ostream* out);

struct LineCase {
  std::string text;
  std::vector<Hit> hits;
};

const std::vector<LineCase>& RowLines();

// The row (1-based) of the command table whose pattern is `pattern` ("delmp3", "pr *").
int RowOf(std::string_view pattern);

}  // namespace jelt::room_lines
