/*
 * Maps IRC colour codes to RGB through one fixed table of 99 entries, and finds the code whose
 * entry is nearest to a given colour. ColourOfCode indexes the table directly. NearestColourCode
 * scans its first 16 or all 99 entries with an integer redmean distance and keeps the first
 * minimum it meets, so the order of the table settles ties.
 */
#include "irc/colour_palette.h"

#include <array>
#include <limits>

namespace jelt::irc {

namespace {

// Splits a 0xRRGGBB literal into its three bytes, each cast dropping the higher bits: 0x123456
// gives red 0x12, green 0x34 and blue 0x56.
constexpr Rgb Hex(std::uint32_t value) {
  return {static_cast<std::uint8_t>(value >> 16), static_cast<std::uint8_t>(value >> 8),
          static_cast<std::uint8_t>(value)};
}

// The colours as current clients draw them.
constexpr std::array<Rgb, 99> kColours = {
    // 0-15: white, black, blue, green, red, brown, magenta, orange, yellow, light green,
    // cyan, light cyan, light blue, pink, grey, light grey
    Hex(0xffffff),
    Hex(0x000000),
    Hex(0x00007f),
    Hex(0x009300),
    Hex(0xff0000),
    Hex(0x7f0000),
    Hex(0x9c009c),
    Hex(0xfc7f00),
    Hex(0xffff00),
    Hex(0x00fc00),
    Hex(0x009393),
    Hex(0x00ffff),
    Hex(0x0000fc),
    Hex(0xff00ff),
    Hex(0x7f7f7f),
    Hex(0xd2d2d2),
    // 16-27
    Hex(0x470000),
    Hex(0x472100),
    Hex(0x474700),
    Hex(0x324700),
    Hex(0x004700),
    Hex(0x00472c),
    Hex(0x004747),
    Hex(0x002747),
    Hex(0x000047),
    Hex(0x2e0047),
    Hex(0x470047),
    Hex(0x47002a),
    // 28-39
    Hex(0x740000),
    Hex(0x743a00),
    Hex(0x747400),
    Hex(0x517400),
    Hex(0x007400),
    Hex(0x007449),
    Hex(0x007474),
    Hex(0x004074),
    Hex(0x000074),
    Hex(0x4b0074),
    Hex(0x740074),
    Hex(0x740045),
    // 40-51
    Hex(0xb50000),
    Hex(0xb56300),
    Hex(0xb5b500),
    Hex(0x7db500),
    Hex(0x00b500),
    Hex(0x00b571),
    Hex(0x00b5b5),
    Hex(0x0063b5),
    Hex(0x0000b5),
    Hex(0x7500b5),
    Hex(0xb500b5),
    Hex(0xb5006b),
    // 52-63
    Hex(0xff0000),
    Hex(0xff8c00),
    Hex(0xffff00),
    Hex(0xb2ff00),
    Hex(0x00ff00),
    Hex(0x00ffa0),
    Hex(0x00ffff),
    Hex(0x008cff),
    Hex(0x0000ff),
    Hex(0xa500ff),
    Hex(0xff00ff),
    Hex(0xff0098),
    // 64-75
    Hex(0xff5959),
    Hex(0xffb459),
    Hex(0xffff71),
    Hex(0xcfff60),
    Hex(0x6fff6f),
    Hex(0x65ffc9),
    Hex(0x6dffff),
    Hex(0x59b4ff),
    Hex(0x5959ff),
    Hex(0xc459ff),
    Hex(0xff66ff),
    Hex(0xff59bc),
    // 76-87
    Hex(0xff9c9c),
    Hex(0xffd39c),
    Hex(0xffff9c),
    Hex(0xe2ff9c),
    Hex(0x9cff9c),
    Hex(0x9cffdb),
    Hex(0x9cffff),
    Hex(0x9cd3ff),
    Hex(0x9c9cff),
    Hex(0xdc9cff),
    Hex(0xff9cff),
    Hex(0xff94d3),
    // 88-98: the grey ramp
    Hex(0x000000),
    Hex(0x131313),
    Hex(0x282828),
    Hex(0x363636),
    Hex(0x4d4d4d),
    Hex(0x656565),
    Hex(0x818181),
    Hex(0x9f9f9f),
    Hex(0xbcbcbc),
    Hex(0xe2e2e2),
    Hex(0xffffff),
};

// The redmean distance, squared and scaled by 256 so that it stays in integers.
std::int64_t Distance(Rgb a, Rgb b) {
  // Values are widened to 64 bits before subtracting, so the differences can be negative. mean_red
  // runs from 0 to 255, which keeps the red weight between 512 and 767 and the blue weight between
  // 767 and 512.
  const std::int64_t mean_red = (std::int64_t{a.red} + b.red) / 2;
  const std::int64_t red = std::int64_t{a.red} - b.red;
  const std::int64_t green = std::int64_t{a.green} - b.green;
  const std::int64_t blue = std::int64_t{a.blue} - b.blue;
  // White against black: mean_red is 127 and each difference is 255, so the result is (639 + 1024
  // + 640) * 65025 = 149,752,575.
  return (512 + mean_red) * red * red + 1024 * green * green + (767 - mean_red) * blue * blue;
}

}  // namespace

Rgb ColourOfCode(int code) {
  // Any code outside 0 to 98, such as -1 or 99, gives the default Rgb with all three channels 0.
  return code >= 0 && code < static_cast<int>(kColours.size()) ? kColours[code] : Rgb();
}

int NearestColourCode(Rgb colour, Palette palette) {
  // The sixteen-colour palette scans only the first 16 entries, so it never returns a code from 16
  // to 98.
  const int count = palette == Palette::kSixteen ? 16 : static_cast<int>(kColours.size());
  int best = 0;
  std::int64_t best_distance = std::numeric_limits<std::int64_t>::max();
  for (int code = 0; code < count; ++code) {
    const std::int64_t distance = Distance(colour, kColours[code]);
    // Strictly less keeps the earlier code on a tie. 0xff0000 sits at both 4 and 52, so pure red
    // gives 4 in either palette.
    if (distance < best_distance) {
      best = code;
      best_distance = distance;
    }
  }
  return best;
}

}  // namespace jelt::irc
