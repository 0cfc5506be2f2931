// The stop-busting window: one button, in a tool window that stays up while the program
// busts into a room.
#include "app/layouts.h"
#include "platform/palette.h"

namespace jelt::app {

const platform::FormLayout& StopBustingLayout() {
  using namespace platform::palette;
  // clang-format off
  static const platform::FormLayout layout{
      .form = "Form8", .width = 1695, .height = 840,
      .border = platform::Border::kToolWindow, .back = kPanel, .caption = "busting",
      .controls = {
          // name      left top  width height tab style
          {"Command1", 240, 210, 1215, 420,   0,  kButtonStyle},
      }};
  // clang-format on
  return layout;
}

}  // namespace jelt::app
