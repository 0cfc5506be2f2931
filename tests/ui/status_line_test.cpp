/*
 * Drives the player through typed commands and checks the rendered status line after each. Volume,
 * mute, repeat and position must show in a fixed order of fields separated by middle dots.
 */
#include "ui/terminal/status_line.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "panel_fixture.h"

namespace jelt::ui {
namespace {

using StatusLineTest = PanelTest;

// The program's own commands change the player; the line tells what it does after each.
TEST_F(StatusLineTest, TellsWhatThePlayerDoesAfterEachCommand) {
  StartWith({"A_Song.mp3", "B_Song.mp3", "C_Song.mp3"});
  // Reads the player status afresh on each call and keeps the first plain line of its rendering.
  const auto status = [this] {
    return Plain({StatusLine(ReadPlayerStatus(Form1().player))}).front();
  };
  EXPECT_EQ(status(), " stopped  ·  vol 100%  ·  Normal  ·  3 songs");
  const struct {
    std::string command;
    std::string status;
  } steps[] = {
      {"p 2", " ▶ B Song  00:01 / 00:03  ·  vol 100%  ·  Normal  ·  2/3"},
      {"vol 40", " ▶ B Song  00:02 / 00:03  ·  vol 40%  ·  Normal  ·  2/3"},
      {"pause", " paused B Song  00:02 / 00:03  ·  vol 40%  ·  Normal  ·  2/3"},
      {"mute", " paused B Song  00:02 / 00:03  ·  vol 40%  ·  mute  ·  Normal  ·  2/3"},
      {"repon", " paused B Song  00:02 / 00:03  ·  vol 40%  ·  mute  ·  repeat  ·  Normal  ·  2/3"},
      {"stop", " stopped B Song  00:00 / 00:03  ·  vol 40%  ·  mute  ·  repeat  ·  Normal  ·  2/3"},
  };
  // The steps build on each other. Elapsed time moves from 00:01 to 00:02 along the way, and
  // "stop" resets it to 00:00 while mute and repeat stay on.
  for (const auto& step : steps) {
    Say(step.command);
    EXPECT_EQ(status(), step.status) << step.command;
  }
}

}  // namespace
}  // namespace jelt::ui
