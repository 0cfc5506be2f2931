// The play list window: a strip to drag it by, with the count of songs and the corner spot
// that goes back to the main window, the list, and "close" under it. Its second list only
// holds values, beyond the right edge.
#include "platform/palette.h"
#include "player/layouts.h"
#include "player/play_list_window.h"

namespace jelt::player {

namespace {

using platform::Align;
using platform::Style;
using namespace platform::palette;

constexpr Style kCount{.font = {.bold = true},
                       .fore = kAccent,
                       .back = kStrip,
                       .transparent = true,
                       .align = Align::kRight};
constexpr Style kTitle{.fore = kBase, .back = kStrip, .shows_form_caption = true};
constexpr Style kCorner{
    .fore = kAccent, .back = kStrip, .transparent = true, .spot = platform::Spot::kClose};
constexpr Style kList{
    .fore = kAccent, .back = kField, .border = true, .tool_tip = "Dbl. click to play"};

}  // namespace

const platform::FormLayout& PlayListWindowLayout() {
  // clang-format off
  static const platform::FormLayout layout{
      .form = "Form3", .width = 3600, .height = 3000,
      .border = platform::Border::kNone, .back = kPanel, .caption = "play list",
      .controls = {
          // name     left  top   width height tab style
          {"Label4",  0,    0,    3600, 300,   -1, kTitle},
          {"Label3",  2280, 60,   900,  195,   -1, kCount},
          {"Label5",  3300, 45,   210,  210,   -1, kCorner},
          {"List1",   90,   390,  3420, 2190,  0,  kList},
          {"Label1",  2700, 2655, 810,  225,   -1, kLink},
          {"List2",   3720, 0,    1200, 600,   -1, {}, false},
      }};
  // clang-format on
  return layout;
}

}  // namespace jelt::player
