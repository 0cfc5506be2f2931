// The tag viewer: a strip to drag it by, with its minimise and close spots, then the song and
// the five fields, captions on the left and values on the right.
#include "id3tag/layouts.h"
#include "id3tag/tag_viewer.h"
#include "platform/palette.h"

namespace jelt::id3tag {

namespace {

using platform::Style;
using namespace platform::palette;

constexpr Style kTitle{.fore = kBase, .back = kStrip, .shows_form_caption = true};
constexpr Style kClose{
    .fore = kAccent, .back = kStrip, .transparent = true, .spot = platform::Spot::kClose};
constexpr Style kMinimise{
    .fore = kAccent, .back = kStrip, .transparent = true, .spot = platform::Spot::kMinimise};
constexpr Style kCaption{
    .fore = kBase, .back = kPanel, .transparent = true, .align = platform::Align::kRight};

}  // namespace

const platform::FormLayout& TagViewerLayout() {
  // clang-format off
  static const platform::FormLayout layout{
      .form = "Form9", .width = 4200, .height = 2250,
      .border = platform::Border::kNone, .back = kPanel, .caption = "id3 tag",
      .controls = {
          // name      left  top   width height tab style
          {"Label15",  0,    0,    4200, 300,   -1, kTitle},
          {"Label14",  3645, 45,   210,  210,   -1, kMinimise},
          {"Label13",  3900, 45,   210,  210,   -1, kClose},
          {"Label1",   90,   435,  900,  195,   -1, kCaption},
          {"Label2",   90,   735,  900,  195,   -1, kCaption},
          {"Label6",   90,   1035, 900,  195,   -1, kCaption},
          {"Label5",   90,   1335, 900,  195,   -1, kCaption},
          {"Label4",   90,   1635, 900,  195,   -1, kCaption},
          {"Label3",   90,   1935, 900,  195,   -1, kCaption},
          {"Label7",   1080, 435,  3030, 195,   -1, kValue},
          {"Label8",   1080, 735,  3030, 195,   -1, kValue},
          {"Label9",   1080, 1035, 3030, 195,   -1, kValue},
          {"Label10",  1080, 1335, 3030, 195,   -1, kValue},
          {"Label11",  1080, 1635, 3030, 195,   -1, kValue},
          {"Label12",  1080, 1935, 3030, 195,   -1, kValue},
      }};
  // clang-format on
  return layout;
}

}  // namespace jelt::id3tag
