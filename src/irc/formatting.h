// IRC's text formatting: control characters inside a message's text that switch styles and
// colours for the rest of the line. A style code toggles its style; a colour code
// "\x03" sets the foreground to one to two digits (0 to 99), optionally followed by a comma
// and the background in one to two digits; "\x03" alone ends both colours. "\x04" does the
// same with six hexadecimal digits for each colour. "\x0F" ends everything. A line starts
// plain, and nothing carries over to the next line.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace jelt::irc {

inline constexpr char kBold = '\x02';
inline constexpr char kColour = '\x03';
inline constexpr char kHexColour = '\x04';
inline constexpr char kReset = '\x0f';
inline constexpr char kMonospace = '\x11';
inline constexpr char kReverse = '\x16';
inline constexpr char kItalic = '\x1d';
inline constexpr char kStrikethrough = '\x1e';
inline constexpr char kUnderline = '\x1f';

// How many bytes the formatting code at `at` takes, digits included; 0 when the byte there
// begins none.
std::size_t FormatCodeLength(std::string_view text, std::size_t at);

// The styles and colours in force at a point of a line.
struct FormatState {
  bool bold = false;
  bool italic = false;
  bool underline = false;
  bool strikethrough = false;
  bool monospace = false;
  bool reverse = false;
  // The colour codes' digits as written ("4", "04", "ff8800"); empty when none.
  std::string foreground;
  std::string background;
  bool hex_colours = false;

  bool operator==(const FormatState&) const = default;
  bool IsPlain() const { return *this == FormatState(); }

  // Applies one formatting code, as FormatCodeLength delimits it.
  void Apply(std::string_view code);
  // The codes that bring a plain line to this state, written so that the text that follows
  // them cannot be read as more of a colour code: colour numbers in two digits, and an empty
  // pair of bold codes between a colour code and a comma.
  std::string Codes(std::string_view text_after) const;
};

// The text without its formatting codes.
std::string StripFormatting(std::string_view text);

}  // namespace jelt::irc
