// The mini controls: seven glyphs of the Webdings font side by side on a strip that is
// dragged by its background, back 10 seconds, previous, stop, pause, play, next and forward
// 10 seconds, left to right.
#include "platform/palette.h"
#include "player/layouts.h"
#include "player/mini_controls.h"

namespace jelt::player {

namespace {

using namespace platform::palette;

constexpr platform::Style kGlyph{.font = {.face = "Webdings", .points = 14},
                                 .fore = kAccent,
                                 .back = kButton,
                                 .align = platform::Align::kCentre,
                                 .border = true};

}  // namespace

const platform::FormLayout& MiniControlsLayout() {
  // clang-format off
  static const platform::FormLayout layout{
      .form = "Form5", .width = MiniControls::kWidth, .height = MiniControls::kHeight,
      .border = platform::Border::kNone, .back = kStrip, .caption = "mp3 controls",
      .controls = {
          // name    left  top width height tab style
          {"Label2", 75,   45, 285,  300,   -1, kGlyph},
          {"Label3", 375,  45, 285,  300,   -1, kGlyph},
          {"Label6", 675,  45, 285,  300,   -1, kGlyph},
          {"Label7", 975,  45, 285,  300,   -1, kGlyph},
          {"Label5", 1275, 45, 285,  300,   -1, kGlyph},
          {"Label4", 1575, 45, 285,  300,   -1, kGlyph},
          {"Label1", 1875, 45, 285,  300,   -1, kGlyph},
      }};
  // clang-format on
  return layout;
}

}  // namespace jelt::player
