#include "ui/terminal_screen.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/screen_model.h"
#include "ui/terminal_view.h"
#include "ui/typed_keys.h"

namespace jelt::ui {
namespace {

using testing::ElementsAre;

// A screen of ten rows: the top line, the room on rows 2 to 9, the prompt's row.
class TerminalScreenTest : public testing::Test {
 protected:
  TerminalScreenTest() { screen_.Open({10, 40}); }

  void Say(int first, int last) {
    for (int n = first; n <= last; ++n)
      screen_.AddRoomLine({{"line " + std::to_string(n), {}}});
  }
  std::vector<std::string> Room() const {
    std::vector<std::string> rows;
    for (int row = 2; row <= 9; ++row)
      rows.push_back(model_.Row(row));
    return rows;
  }

  test::ScreenModel model_{10, 40};
  TerminalScreen screen_{[this](std::string_view bytes) { model_.Feed(bytes); },
                         ColourDepth::kNone};
};

TEST_F(TerminalScreenTest, TheRoomScrollsBackAndKeepsItsPlaceWhileLinesCome) {
  Say(1, 30);
  EXPECT_THAT(Room(), ElementsAre("line 23", "line 24", "line 25", "line 26", "line 27", "line 28",
                                  "line 29", "line 30"));
  screen_.ScrollRoom(5);
  EXPECT_THAT(Room(), ElementsAre("line 19", "line 20", "line 21", "line 22", "line 23", "line 24",
                                  "line 25", "── 5 lines back · PgDn goes on ──"));
  // A new line leaves the lines in sight where they are, and the marker counts it.
  Say(31, 31);
  EXPECT_THAT(Room(), ElementsAre("line 19", "line 20", "line 21", "line 22", "line 23", "line 24",
                                  "line 25", "── 6 lines back, 1 new · PgDn goes on ──"));
  // No further back than the oldest kept line.
  screen_.ScrollRoom(1000);
  EXPECT_EQ(Room().front(), "line 1");
  EXPECT_EQ(Room()[6], "line 7");
  // Back at the end, the room goes on as before.
  screen_.ScrollRoom(-1000);
  Say(32, 32);
  EXPECT_THAT(Room(), ElementsAre("line 25", "line 26", "line 27", "line 28", "line 29", "line 30",
                                  "line 31", "line 32"));
}

// Page Up and the wheel over the room page back; a line said brings the room to its end.
TEST_F(TerminalScreenTest, PageUpAndTheWheelGoBackALineSaidComesBack) {
  TerminalView view(screen_, "JoeBloggs");
  view.Open({10, 40});
  Say(1, 30);
  const auto type = [&view](std::string_view bytes) { view.HandleKeys(TypedKeys(bytes)); };
  type("\x1b[5~");  // Page Up: the room's rows less the marker's and one kept in sight
  EXPECT_EQ(Room()[6], "line 24");
  type("\x1b[<64;5;5M");  // the wheel, up, over the room
  EXPECT_EQ(Room()[6], "line 21");
  type("\x1b[<65;5;5M\x1b[6~");
  EXPECT_EQ(Room()[7], "line 30");
  type("\x1b[5~hi\r");
  EXPECT_EQ(Room()[7], "line 30");
}

}  // namespace
}  // namespace jelt::ui
