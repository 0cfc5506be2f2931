/*
 * Decides how many colours the terminal output uses, and turns 24-bit colours into SGR foreground
 * parameters for that depth. ChooseColourDepth takes the variables' values as arguments, and
 * ColourDepthFromEnvironment feeds it the process's own.
 */
#include "ui/terminal/colour_depth.h"

#include <array>
#include <cstdlib>

namespace jelt::ui {

namespace {

// The channel levels of the cube, as xterm defines them.
constexpr std::array<int, 6> kCubeLevels = {0, 95, 135, 175, 215, 255};

// The index 0–5 of the closest cube level. A tie keeps the lower index, since only a strictly
// smaller distance replaces best: 115 lies 20 from both 95 and 135, so it gets step 1.
int NearestCubeStep(int value) {
  int best = 0;
  for (int step = 1; step < 6; ++step) {
    if (std::abs(kCubeLevels[step] - value) < std::abs(kCubeLevels[best] - value)) best = step;
  }
  return best;
}

// Squared distance, which is enough for comparing and needs no root. The largest, 3 × 255², fits
// an int.
int DistanceSquared(Rgb colour, int red, int green, int blue) {
  const int dr = colour.red - red;
  const int dg = colour.green - green;
  const int db = colour.blue - blue;
  return dr * dr + dg * dg + db * db;
}

// A variable that is set, even to nothing, comes back as a view; only an unset one gives nullopt.
std::optional<std::string_view> Environment(const char* name) {
  const char* value = std::getenv(name);
  if (value == nullptr) return std::nullopt;
  return std::string_view(value);
}

}  // namespace

ColourDepth ChooseColourDepth(std::optional<std::string_view> no_color,
                              std::optional<std::string_view> colorterm) {
  // NO_COLOR is checked first, so it wins over any COLORTERM.
  if (no_color && !no_color->empty()) return ColourDepth::kNone;
  if (colorterm && (*colorterm == "truecolor" || *colorterm == "24bit"))
    return ColourDepth::kTrueColour;
  return ColourDepth::k256;
}

ColourDepth ColourDepthFromEnvironment() {
  return ChooseColourDepth(Environment("NO_COLOR"), Environment("COLORTERM"));
}

std::uint8_t Nearest256(Rgb colour) {
  const int r = NearestCubeStep(colour.red);
  const int g = NearestCubeStep(colour.green);
  const int b = NearestCubeStep(colour.blue);
  const int cube_distance = DistanceSquared(colour, kCubeLevels[r], kCubeLevels[g], kCubeLevels[b]);
  // The grey ramp runs from 8 to 238 in steps of 10.
  const int mean = (colour.red + colour.green + colour.blue) / 3;
  // The +5 rounds to the nearest ramp step. For example, a mean of 100 gives (100 − 8 + 5) / 10 =
  // 9, grey 98, index 241.
  const int grey_step = mean < 8 ? 0 : mean > 238 ? 23 : (mean - 8 + 5) / 10;
  const int grey = 8 + 10 * grey_step;
  // Only a strictly closer grey wins, so ties go to the cube.
  if (DistanceSquared(colour, grey, grey, grey) < cube_distance)
    return static_cast<std::uint8_t>(232 + grey_step);
  // For example, (255, 0, 0) gives steps 5, 0, 0, which is 16 + 180 = 196.
  return static_cast<std::uint8_t>(16 + 36 * r + 6 * g + b);
}

void AppendForeground(std::string& sgr, Rgb colour, ColourDepth depth) {
  switch (depth) {
    // Nothing is appended, so any bold, italic or underline parameters already in sgr stay as they
    // are.
    case ColourDepth::kNone:
      return;
    case ColourDepth::k256:
      sgr += ";38;5;" + std::to_string(Nearest256(colour));
      return;
    case ColourDepth::kTrueColour:
      sgr += ";38;2;" + std::to_string(colour.red) + ";" + std::to_string(colour.green) + ";" +
             std::to_string(colour.blue);
      return;
  }
}

}  // namespace jelt::ui
