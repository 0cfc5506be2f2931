#include "ui/header_line.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "ui/panel_fixture.h"

namespace jelt::ui {
namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::Not;

using HeaderLineTest = PanelTest;

// The top line names the song that the player has open, however it was started, in one
// spelling, and the member as the client has him now.
TEST_F(HeaderLineTest, TellsTheOpenSongAndWhoIsWhereAfterEachStep) {
  StartWith({"Brother_John.mp3", "Little_Star.mp3", "Star_Song.mp3"}, 60);
  const auto header = [this] {
    return Plain({JoinParts(HeaderParts(program_.Session(), program_.World(), "", 1))}).front();
  };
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
  EXPECT_EQ(
      Plain({JoinParts(HeaderParts(program_.Session(), program_.World(), "starting", 2))}).front(),
      "jelt mp³·²  ·  JoeBloggs in Lobby 12  ·  starting (copy 2)  ·  F1 help");
}

}  // namespace
}  // namespace jelt::ui
