/*
 * Draws its window as a panel with a single button, whose caption is read from the window's
 * "Command1" control and highlighted while the panel has the focus. Enter or Space fires a click
 * on that control. When the window is not loaded or is minimised, the key is left unhandled.
 */
#include "ui/stop_busting_panel.h"

#include <string_view>

#include "ui/terminal_panel_frame.h"

namespace jelt::ui {

namespace {

constexpr std::string_view kStopButton = "Command1";
constexpr std::string_view kKeys = "Enter or Space: press the button";

}  // namespace

std::vector<StyledText> StopBustingPanel::RenderWindow(const platform::Form& window, int columns,
                                                       bool focused) const {
  StyledText button;
  AppendStyled(button, " " + std::string(kOtherMark), kPanelTextStyle);
  AppendStyled(button, "[ " + window.Get<platform::Button>(kStopButton).Caption() + " ]",
               focused ? kPanelChosenStyle : kPanelValueStyle);
  std::vector<StyledText> lines{Title("", columns, focused), std::move(button)};
  // The key hint shows only with the focus, so the panel is one line shorter without it.
  if (focused) lines.push_back(PanelKeys(kKeys));
  return lines;
}

bool StopBustingPanel::HandleKey(const Key& key) {
  platform::Form* window = Window();
  // Returning false lets the key go to whatever else handles keys.
  if (window == nullptr || window->Minimised()) return false;
  const bool space = key == CharKey(U' ');
  if (key.code != KeyCode::kEnter && !space) return false;
  window->Fire(kStopButton, platform::Event::kClick);
  return true;
}

}  // namespace jelt::ui
