/*
 * Shows window Form8's one button as a panel line and presses it. Enter, space, or a left click on
 * the bracketed caption fires the button's click event. Each of these does nothing, and lets the
 * input pass on, while the window is missing or minimised.
 */
#include "ui/terminal/stop_busting_panel.h"

#include <string_view>

#include "ui/terminal/display_width.h"
#include "ui/terminal/terminal_panel_frame.h"

namespace jelt::ui {

namespace {

constexpr std::string_view kStopButton = "Command1";
// The button's line in the panel, and the column (from 1) where it begins.
constexpr int kButtonLine = 1;
// This has to match where RenderWindow puts the caption, after the leading space and kOtherMark.
constexpr int kButtonColumn = 4;

std::string ButtonText(const platform::Form& window) {
  return "[ " + window.Get<platform::Button>(kStopButton).Caption() + " ]";
}

}  // namespace

std::vector<KeyHint> StopBustingPanel::Keys() const {
  return {{"Enter or space", "press the button"}};
}

std::vector<StyledText> StopBustingPanel::RenderWindow(const platform::Form& window, int columns,
                                                       bool focused) const {
  StyledText button;
  AppendStyled(button, " " + std::string(kOtherMark), kPanelTextStyle);
  AppendStyled(button, ButtonText(window), focused ? kPanelChosenStyle : kPanelValueStyle);
  std::vector<StyledText> lines{Title("", columns, focused), std::move(button)};
  if (focused) AddPanelKeys(lines, Keys(), columns);
  return lines;
}

bool StopBustingPanel::HandleKey(const Key& key) {
  platform::Form* window = Window();
  // Returning false lets the key go elsewhere.
  if (window == nullptr || window->Minimised()) return false;
  const bool space = key == CharKey(U' ');
  if (key.code != KeyCode::kEnter && !space) return false;
  Press();
  return true;
}

bool StopBustingPanel::HandleMouse(const PanelClick& click) {
  const platform::Form* window = Window();
  if (window == nullptr || window->Minimised() || click.action != MouseAction::kLeftPress ||
      click.line != kButtonLine || click.column < kButtonColumn ||
      click.column >= kButtonColumn + DisplayWidth(ButtonText(*window))) {
    return false;
  }
  Press();
  return true;
}

void StopBustingPanel::Press() {
  // The window is looked up again at the press, so a window that has gone is not clicked.
  if (platform::Form* window = Window()) {
    session_.Run([window] { window->Fire(kStopButton, platform::Event::kClick); });
  }
}

}  // namespace jelt::ui
