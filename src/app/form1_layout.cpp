// The main window: a frame of 45 twips drawn by its picture around the design's inside of
// 3345 by 1755 twips. The title strip runs across the top, with "Menu", the minimise spot and
// the close spot on it; under it the song, the time display and the played count; then the
// play list, and at the bottom the mode buttons, "PLay List" and the second close spot. The
// labels over the picture are transparent; the picture draws their marks and the words
// ("mp3:", "time", "played") that no control holds. The controls that only hold values stand
// beyond the window's right edge.
#include "app/form1.h"
#include "app/layouts.h"
#include "platform/palette.h"

namespace jelt::app {

namespace {

using platform::Align;
using platform::Font;
using platform::Style;
using namespace platform::palette;

constexpr int kOut = Form1::kOuterWidth + 120;  // beyond the right edge

constexpr Style kTitle{.fore = kBase, .back = kStrip, .transparent = true};
constexpr Style kMenu{.font = {.bold = true},
                      .fore = kAccent,
                      .back = kStrip,
                      .transparent = true,
                      .align = Align::kCentre};
constexpr Style kClose{
    .fore = kAccent, .back = kStrip, .transparent = true, .spot = platform::Spot::kClose};
constexpr Style kMinimise{
    .fore = kAccent, .back = kStrip, .transparent = true, .spot = platform::Spot::kMinimise};
constexpr Style kSong{.fore = kAccent, .back = kPanel, .transparent = true};
constexpr Style kTime{.fore = kAccent, .back = kPanel, .transparent = true, .align = Align::kRight};
constexpr Style kPlayed{
    .fore = kAccent, .back = kPanel, .transparent = true, .align = Align::kRight};
constexpr Style kPlayList{.fore = kAccent, .back = kField, .tool_tip = "right-click to view menu"};
constexpr Style kModes{.font = {.points = 7}, .fore = kBase, .back = kPanel};
constexpr Style kPlayListLink{.font = {.points = 7, .underline = true},
                              .fore = kAccent,
                              .back = kPanel,
                              .transparent = true,
                              .align = Align::kCentre};
constexpr Style kBottomClose{
    .fore = kAccent, .back = kPanel, .transparent = true, .spot = platform::Spot::kClose};
constexpr Style kHidden{};

}  // namespace

const platform::FormLayout& Form1Layout() {
  // clang-format off
  static const platform::FormLayout layout{
      .form = "Form1", .width = Form1::kOuterWidth, .height = Form1::kUnrolledHeight,
      .border = platform::Border::kNone, .back = kPanel, .caption = "jelt mp³·²",
      .controls = {
          // name      left  top   width height tab style
          {"Label5",   45,   45,   3345, 255,   -1, kTitle},
          {"Label13",  2190, 75,   540,  195,   -1, kMenu},
          {"Label15",  2850, 75,   195,  195,   -1, kMinimise},
          {"Label14",  3120, 75,   195,  195,   -1, kClose},
          {"Label4",   600,  345,  2730, 195,   -1, kSong},
          {"Label2",   600,  570,  540,  195,   -1, kTime},
          {"Label3",   1260, 570,  540,  195,   -1, kSong},
          {"Label17",  2790, 570,  540,  195,   -1, kPlayed},
          {"List4",    90,   780,  3255, 780,   0,  kPlayList},
          {"modes",    90,   1590, 2340, 195,   1,  kModes},
          {"Label9",   2460, 1590, 630,  195,   -1, kPlayListLink},
          {"Label16",  3120, 1590, 195,  195,   -1, kBottomClose},
          // Values the program keeps, outside the visible area.
          {"Label24",  kOut, 0,    1200, 195,   -1, kHidden, false},
          {"Text5",    kOut, 240,  1200, 285,   -1, kHidden, false},
          {"Label21",  kOut, 480,  1200, 195,   -1, kHidden, false},
          {"Label18",  kOut, 720,  1200, 195,   -1, kHidden, false},
          {"Label19",  kOut, 960,  1200, 195,   -1, kHidden, false},
          {"Label22",  kOut, 1200, 1200, 195,   -1, kHidden, false},
          {"Label23",  kOut, 1440, 1200, 195,   -1, kHidden, false},
          {"txtdir",   kOut, 1680, 1200, 285,   -1, kHidden, false},
          {"File1",    kOut, 1920, 1200, 600,   -1, kHidden, false},
          {"Text1",    kOut, 2520, 1200, 285,   -1, kHidden, false},
          {"Text3",    kOut, 2760, 1200, 285,   -1, kHidden, false},
          {"Text4",    kOut, 3000, 1200, 285,   -1, kHidden, false},
      }};
  // clang-format on
  return layout;
}

}  // namespace jelt::app
