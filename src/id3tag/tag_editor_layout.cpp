// The tag editor: a strip to drag it by, showing the song's name, with its minimise and close
// spots; the five boxes with their captions on the left; "Set Tags" and "Cancel" under them.
// Each box is as wide as its field lets it be, the year's the narrowest.
#include "id3tag/layouts.h"
#include "id3tag/tag_editor.h"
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

const platform::FormLayout& TagEditorLayout() {
  // clang-format off
  static const platform::FormLayout layout{
      .form = "Form10", .width = 4200, .height = 2580,
      .border = platform::Border::kNone, .back = kPanel, .caption = "edit id3 tag",
      .controls = {
          // name      left  top   width height tab style
          {"Label8",   0,    0,    4200, 300,   -1, kTitle},
          {"Label7",   3645, 45,   210,  210,   -1, kMinimise},
          {"Label6",   3900, 45,   210,  210,   -1, kClose},
          {"Label1",   90,   450,  900,  195,   -1, kCaption},
          {"Label2",   90,   780,  900,  195,   -1, kCaption},
          {"Label3",   90,   1110, 900,  195,   -1, kCaption},
          {"Label4",   90,   1440, 900,  195,   -1, kCaption},
          {"Label5",   90,   1770, 900,  195,   -1, kCaption},
          {"Text1",    1080, 405,  3030, 285,   0,  kFieldStyle},
          {"Text2",    1080, 735,  3030, 285,   1,  kFieldStyle},
          {"Text3",    1080, 1065, 3030, 285,   2,  kFieldStyle},
          {"Text4",    1080, 1395, 645,  285,   3,  kFieldStyle},
          {"Text5",    1080, 1725, 3030, 285,   4,  kFieldStyle},
          {"Command1", 1080, 2130, 1380, 330,   5,  kButtonStyle},
          {"Command2", 2730, 2130, 1380, 330,   6,  kButtonStyle},
      }};
  // clang-format on
  return layout;
}

}  // namespace jelt::id3tag
