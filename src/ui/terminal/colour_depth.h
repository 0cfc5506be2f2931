// How many colours the terminal shows. The room's lines carry 24-bit colours; a terminal
// that says it takes them (COLORTERM "truecolor" or "24bit") gets them as they are, any
// other the nearest of the 256 that every colour terminal of today has, and a person who
// asked for no colour at all (NO_COLOR set and not empty, see no-color.org) gets none: bold,
// italic and underline stay, since they are no colours.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace jelt::ui {

struct Rgb {
  std::uint8_t red = 0;
  std::uint8_t green = 0;
  std::uint8_t blue = 0;
  bool operator==(const Rgb&) const = default;
};

enum class ColourDepth { kNone, k256, kTrueColour };

// The depth that the environment's values ask for; nullopt for a variable that is not set.
ColourDepth ChooseColourDepth(std::optional<std::string_view> no_color,
                              std::optional<std::string_view> colorterm);
// The same, read from this process's environment.
ColourDepth ColourDepthFromEnvironment();

// The index among the 256 colours that comes nearest: the 6×6×6 cube (16–231) or the grey
// ramp (232–255), whichever is closer.
std::uint8_t Nearest256(Rgb colour);

// The SGR parameters (";38;…") that set the foreground to the colour at this depth; nothing
// when the depth has no colours.
void AppendForeground(std::string& sgr, Rgb colour, ColourDepth depth);

}  // namespace jelt::ui
