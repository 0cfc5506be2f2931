// IRC's colour codes and the colours they stand for, and the code nearest to any colour.
//
// Codes 0 to 15 are the sixteen colours every client shows. Codes 16 to 98 are the
// extended palette that current clients also show (a clear rainbow of seven shades and a
// grey ramp); a client that knows only sixteen shows them as something else, so which
// palette the replies use is the member's choice.
//
// "Nearest" is measured with the weighted Euclidean distance in which red and blue weigh by
// the mean red of the two colours ("redmean"): close to what the eye sees, and computed in
// integers, so that the same colour gives the same code everywhere. A tie goes to the lower
// code, so that a colour of the sixteen is written as one of them.
#pragma once

#include <cstdint>

namespace jelt::irc {

struct Rgb {
  std::uint8_t red = 0;
  std::uint8_t green = 0;
  std::uint8_t blue = 0;
  bool operator==(const Rgb&) const = default;
};

enum class Palette {
  kSixteen,     // codes 0 to 15
  kNinetyNine,  // codes 0 to 98
};

// The colour of a code from 0 to 98.
Rgb ColourOfCode(int code);

// The code of the palette whose colour is nearest.
int NearestColourCode(Rgb colour, Palette palette);

}  // namespace jelt::irc
