// The README lists the script's verbs exactly as the runner's table has them.
#include "verb_table.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

namespace jelt::scenario {
namespace {

// The README's verb table: its lines from the head to the first line that is not a row.
std::string ReadmeVerbTable() {
  std::ifstream readme(std::string(JELT_SOURCE_DIR) + "/README.md");
  std::string table;
  bool inside = false;
  for (std::string line; std::getline(readme, line);) {
    if (line == "| verb | what it does |") inside = true;
    if (inside && !line.starts_with("|")) break;
    if (inside) table += line + "\n";
  }
  return table;
}

TEST(VerbTable, TheReadmeListsTheVerbsAsTheTableDoes) {
  std::ostringstream printed;
  PrintVerbTable(printed);
  EXPECT_EQ(ReadmeVerbTable(), printed.str());
}

}  // namespace
}  // namespace jelt::scenario
