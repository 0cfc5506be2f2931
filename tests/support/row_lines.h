// One line for each row of the command table, as the member would type it, with the rows
// the line passes and their arguments.
#pragma once

#include <ostream>
#include <string>
#include <vector>

namespace jelt::test {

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

}  // namespace jelt::test
