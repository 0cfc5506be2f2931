/*
 * Checks that the stop-busting panel shows only while "bust" runs against a full room, and that
 * Enter or a left click on its button stops it. After the press, one simulated second of waiting
 * lets the stop take effect: the panel hides, Timer5 is disabled and Label22 is cleared.
 */
#include "ui/terminal/stop_busting_panel.h"

#include <gmock/gmock.h>

#include "panel_fixture.h"

namespace jelt::ui {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::StartsWith;

class StopBustingPanelTest : public PanelTest {};

TEST_F(StopBustingPanelTest, ShownWhileBustingAndTheKeyPressesStop) {
  StartWith({});
  program_.World().client.SetRoomFull("vip", 100);
  StopBustingPanel panel(program_.Session());
  EXPECT_FALSE(panel.Visible());
  Say("bust vip");
  ASSERT_TRUE(panel.Visible());
  EXPECT_THAT(Plain(panel.Render(kColumns, true)),
              ElementsAre(StartsWith("─ busting ───"), "   [ stop ]", HasSubstr("Enter")));
  // A key other than Enter is refused, and the false return leaves it for other handlers.
  EXPECT_FALSE(panel.HandleKey(CharKey(U'x')));
  EXPECT_TRUE(panel.HandleKey(Key{KeyCode::kEnter}));
  program_.Wait(1);
  EXPECT_FALSE(panel.Visible());
  EXPECT_FALSE(Form1().Timer5.Enabled());
  EXPECT_EQ(Form1().Label22.Caption(), "");
}

TEST_F(StopBustingPanelTest, AClickOnTheButtonPressesItAndElsewhereNot) {
  StartWith({});
  program_.World().client.SetRoomFull("vip", 100);
  StopBustingPanel panel(program_.Session());
  Say("bust vip");
  // Neither this left press nor the right press below counts, so the panel stays up; only the left
  // press at column 11, on the button, stops the busting.
  EXPECT_FALSE(panel.HandleMouse({.action = MouseAction::kLeftPress, .line = 1, .column = 3}));
  EXPECT_FALSE(panel.HandleMouse({.action = MouseAction::kRightPress, .line = 1, .column = 6}));
  EXPECT_TRUE(panel.Visible());
  EXPECT_TRUE(panel.HandleMouse({.action = MouseAction::kLeftPress, .line = 1, .column = 11}));
  program_.Wait(1);
  EXPECT_FALSE(panel.Visible());
}

}  // namespace
}  // namespace jelt::ui
