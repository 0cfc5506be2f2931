#include "ui/terminal/terminal_screen.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/screen_model.h"
#include "ui/terminal/terminal_view.h"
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

// Every size gets a picture that makes sense: the bottom line first, the top line above it
// from two rows on, the room's last line from three, the panels once the room keeps two.
TEST(TerminalScreenSizesTest, EverySizeShowsThePromptAndWhatElseFits) {
  const struct {
    int rows;
    int columns;
    std::vector<std::string> shown;  // top to bottom
  } kCases[] = {
      {1, 1, {""}},
      {1, 30, {"JoeBloggs›"}},
      {2, 30, {" top line", "JoeBloggs›"}},
      {3, 30, {" top line", "line 30", "JoeBloggs›"}},
      {4, 30, {" top line", "line 29", "line 30", "JoeBloggs›"}},
      {5, 30, {" top line", "panel 1", "line 29", "line 30", "JoeBloggs›"}},
      // The top line's one part is too wide to show whole; the prompt keeps its columns for
      // typing.
      {3, 5, {"", "line", ""}},
  };
  for (const auto& c : kCases) {
    test::ScreenModel model(c.rows, c.columns);
    TerminalScreen screen([&model](std::string_view bytes) { model.Feed(bytes); },
                          ColourDepth::kNone);
    TerminalView view(screen, "JoeBloggs");
    view.header_parts = [] { return std::vector<LinePart>{Part("top line", {}, 1)}; };
    view.Open({c.rows, c.columns});
    screen.SetPanelLines({{{"panel 1", {}}}, {{"panel 2", {}}}});
    for (int n = 1; n <= 30; ++n)
      view.ShowNotice("line " + std::to_string(n));
    std::vector<std::string> rows;
    for (int row = 1; row <= c.rows; ++row)
      rows.push_back(model.Row(row));
    EXPECT_EQ(rows, c.shown) << c.rows << "x" << c.columns;
  }
}

}  // namespace
}  // namespace jelt::ui
