#include "programs/client/own_room.h"

#include <gtest/gtest.h>

namespace jelt::programs::client {
namespace {

// A world's window starts the client as every program of the world; 0 starts it with none,
// when a person runs it by hand.
TEST(ClientLineTest, ZeroForTheWorldStartsTheClientWithoutOne) {
  struct Case {
    const char* line;
    bool read;
    std::uintptr_t world;
    const char* name;
  };
  const Case cases[] = {
      {"0 JoeBloggs", true, 0, "JoeBloggs"},
      {"0 Joe Bloggs", true, 0, "Joe Bloggs"},
      {"65552 JoeBloggs", true, 65552, "JoeBloggs"},
      {"0 ", false, 0, ""},
      {"0", false, 0, ""},
      {"00 JoeBloggs", false, 0, ""},
      {"0JoeBloggs", false, 0, ""},
      {"", false, 0, ""},
  };
  for (const Case& c : cases) {
    const std::optional<StartLine> line = ReadClientLine(c.line);
    ASSERT_EQ(line.has_value(), c.read) << c.line;
    if (!line) continue;
    EXPECT_EQ(reinterpret_cast<std::uintptr_t>(line->world), c.world) << c.line;
    EXPECT_EQ(line->name, c.name) << c.line;
  }
  EXPECT_FALSE(ReadClientLine(nullptr).has_value());
}

}  // namespace
}  // namespace jelt::programs::client
