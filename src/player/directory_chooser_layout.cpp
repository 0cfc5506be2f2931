// The directory chooser: the drive list at the top, the directory list under it, and "ok"
// and "cancel" side by side at the bottom, in a tool window.
#include "platform/palette.h"
#include "player/directory_chooser.h"
#include "player/layouts.h"

namespace jelt::player {

const platform::FormLayout& DirectoryChooserLayout() {
  using namespace platform::palette;
  // clang-format off
  static const platform::FormLayout layout{
      .form = "Form2", .width = DirectoryChooser::kWidth, .height = 3210,
      .border = platform::Border::kToolWindow, .back = kPanel, .caption = "mp3 dir.",
      .controls = {
          // name      left  top   width height tab style
          {"Drive1",   45,   45,   2175, 315,   0,  kFieldStyle},
          {"Dir1",     45,   420,  2175, 2340,  1,  kFieldStyle},
          {"Command1", 45,   2835, 1050, 330,   2,  kButtonStyle},
          {"Command2", 1170, 2835, 1050, 330,   3,  kButtonStyle},
      }};
  // clang-format on
  return layout;
}

}  // namespace jelt::player
