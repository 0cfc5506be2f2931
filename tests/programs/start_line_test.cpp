/*
 * Checks ReadStartLine. A line must open with a decimal window number from 1 to 4294967295 and one
 * space; everything after that space, trailing blanks included, is the name.
 */
#include "programs/shared/start_line.h"

#include <gtest/gtest.h>

namespace jelt::programs {
namespace {

TEST(StartLineTest, TheWorldsWindowComesFirstAndTheNameTakesTheRest) {
  struct Case {
    const char* line;
    std::uintptr_t world;  // 0: the line is refused
    const char* name;
  };
  // A world of 0 marks a refused line, so "0 JoeBloggs" is refused too; 4294967296 is one past 32
  // bits.
  const Case cases[] = {
      {"65552 JoeBloggs", 65552, "JoeBloggs"},
      {"65552 Joe Bloggs ", 65552, "Joe Bloggs "},
      {"4294967295 ", 4294967295u, ""},
      {"", 0, ""},
      {"JoeBloggs", 0, ""},
      {"65552", 0, ""},
      {"0 JoeBloggs", 0, ""},
      {"-1 JoeBloggs", 0, ""},
      {"0x10 JoeBloggs", 0, ""},
      {"4294967296 JoeBloggs", 0, ""},
      {" 65552 JoeBloggs", 0, ""},
  };
  for (const Case& c : cases) {
    const std::optional<StartLine> line = ReadStartLine(c.line);
    // A line is read exactly when the case expects a nonzero world.
    ASSERT_EQ(line.has_value(), c.world != 0) << c.line;
    if (!line) continue;
    EXPECT_EQ(reinterpret_cast<std::uintptr_t>(line->world), c.world) << c.line;
    EXPECT_EQ(line->name, c.name) << c.line;
  }
  EXPECT_FALSE(ReadStartLine(nullptr).has_value());
}

}  // namespace
}  // namespace jelt::programs
