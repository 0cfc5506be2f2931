#include "ui/terminal/header_line.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "jelt_world.h"
#include "ui/panel_fixture.h"

namespace jelt::ui {
namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::Not;

// The top line of the world as jelt's terminal shows it.
class HeaderLineTest : public PanelTest {
 protected:
  std::string Header(std::string_view state, int copy) {
    sim::World& world = program_.World();
    terminal::JeltWorld shown(world, {world.files, world.profile, world.system, world.sound,
                                      [&world] { return world.MakeMediaEngine(); }});
    return Plain({JoinParts(HeaderParts(program_.Session(), shown, state, copy))}).front();
  }
};

// The top line names the song that the player has open, however it was started, in one
// spelling, and the member as the client has him now.
TEST_F(HeaderLineTest, TellsTheOpenSongAndWhoIsWhereAfterEachStep) {
  StartWith({"Brother_John.mp3", "Little_Star.mp3", "Star_Song.mp3"}, 60);
  const auto header = [this] { return Header("", 1); };
  const struct {
    std::vector<std::string> said;  // the member's lines, or "/signon NAME" for the world's
    testing::Matcher<std::string> header;
  } steps[] = {
      {{"p 1"}, AllOf(HasSubstr("▶ Brother John  "), HasSubstr("1/3  ·  JoeBloggs in Lobby 12"))},
      // A pick among the hits shown in the play list window opens the song without the
      // main window's label.
      {{"p star", "view", "p 1"}, AllOf(HasSubstr("▶ Little Star  "), HasSubstr("  2/3  "))},
      {{"next"}, AllOf(HasSubstr("▶ Star Song  "), Not(HasSubstr("_")))},
      {{"back"}, HasSubstr("▶ Little Star  ")},
      // The room as the client captions it.
      {{"pr Vip"}, HasSubstr("  ·  JoeBloggs in vip  ·  F1 help")},
      {{"/signon Alice"}, HasSubstr("  ·  Alice in Lobby 12  ·  F1 help")},
      {{"signoff"}, HasSubstr("  ·  Alice signed off  ·  F1 help")},
  };
  for (const auto& step : steps) {
    for (const std::string& line : step.said) {
      if (line.starts_with("/signon ")) {
        program_.Client().SignOn(line.substr(8));
      } else {
        Say(line);
      }
    }
    program_.Wait(3);
    EXPECT_THAT(header(), step.header) << step.said.back();
  }
}

TEST_F(HeaderLineTest, SaysJeltsOwnStateWhileNoCopyRuns) {
  EXPECT_EQ(Header("starting", 2),
            "jelt mp³·²  ·  JoeBloggs in Lobby 12  ·  starting (copy 2)  ·  F1 help");
}

}  // namespace
}  // namespace jelt::ui
