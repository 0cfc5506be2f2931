#include "irc/formatting.h"

namespace jelt::irc {

namespace {

bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

bool IsHexDigit(char c) {
  return IsDigit(c) || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

// How many of the bytes from `at` on satisfy `is_digit`, up to `most`.
std::size_t CountDigits(std::string_view text, std::size_t at, std::size_t most,
                        bool (*is_digit)(char)) {
  std::size_t n = 0;
  while (n < most && at + n < text.size() && is_digit(text[at + n]))
    ++n;
  return n;
}

// The length of a colour code's digits after its first byte: a foreground, then a comma
// and a background only when a background follows the comma. A hexadecimal colour needs
// all its six digits.
std::size_t ColourDigitsLength(std::string_view text, std::size_t at, bool hex) {
  const std::size_t most = hex ? 6 : 2;
  const auto is_digit = hex ? IsHexDigit : IsDigit;
  const auto colour_at = [&](std::size_t from) {
    const std::size_t n = CountDigits(text, from, most, is_digit);
    return hex && n < most ? 0 : n;
  };
  const std::size_t foreground = colour_at(at);
  if (foreground == 0) return 0;
  const std::size_t comma = at + foreground;
  if (comma < text.size() && text[comma] == ',') {
    const std::size_t background = colour_at(comma + 1);
    if (background > 0) return foreground + 1 + background;
  }
  return foreground;
}

bool IsToggle(char c) {
  return c == kBold || c == kItalic || c == kUnderline || c == kStrikethrough || c == kMonospace ||
         c == kReverse;
}

}  // namespace

std::size_t FormatCodeLength(std::string_view text, std::size_t at) {
  if (at >= text.size()) return 0;
  switch (text[at]) {
    case kBold:
    case kReset:
    case kMonospace:
    case kReverse:
    case kItalic:
    case kStrikethrough:
    case kUnderline:
      return 1;
    case kColour:
      return 1 + ColourDigitsLength(text, at + 1, false);
    case kHexColour:
      return 1 + ColourDigitsLength(text, at + 1, true);
    default:
      return 0;
  }
}

void FormatState::Apply(std::string_view code) {
  if (code.empty()) return;
  switch (code[0]) {
    case kBold:
      bold = !bold;
      return;
    case kItalic:
      italic = !italic;
      return;
    case kUnderline:
      underline = !underline;
      return;
    case kStrikethrough:
      strikethrough = !strikethrough;
      return;
    case kMonospace:
      monospace = !monospace;
      return;
    case kReverse:
      reverse = !reverse;
      return;
    case kReset:
      *this = FormatState();
      return;
    case kColour:
    case kHexColour:
      break;
    default:
      return;
  }
  const std::string_view digits = code.substr(1);
  if (digits.empty()) {
    foreground.clear();
    background.clear();
    hex_colours = false;
    return;
  }
  const bool hex = code[0] == kHexColour;
  // A foreground alone keeps the background, which only counts in the same kind of code.
  if (hex != hex_colours) background.clear();
  hex_colours = hex;
  const std::size_t comma = digits.find(',');
  foreground = digits.substr(0, comma);
  if (comma != std::string_view::npos) background = digits.substr(comma + 1);
}

std::string FormatState::Codes(std::string_view text_after) const {
  const auto two_digits = [](const std::string& number) {
    return number.size() == 1 ? "0" + number : number;
  };
  std::string codes;
  if (!foreground.empty()) {
    codes += hex_colours ? kHexColour : kColour;
    codes += hex_colours ? foreground : two_digits(foreground);
    if (!background.empty()) codes += "," + (hex_colours ? background : two_digits(background));
  }
  if (bold) codes += kBold;
  if (italic) codes += kItalic;
  if (underline) codes += kUnderline;
  if (strikethrough) codes += kStrikethrough;
  if (monospace) codes += kMonospace;
  if (reverse) codes += kReverse;
  // The codes end in a colour's digits only when no style follows them.
  if (!codes.empty() && !IsToggle(codes.back()) && text_after.starts_with(',')) {
    codes += kBold;
    codes += kBold;
  }
  return codes;
}

std::string StripFormatting(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t at = 0; at < text.size();) {
    const std::size_t code = FormatCodeLength(text, at);
    if (code > 0) {
      at += code;
    } else {
      out += text[at++];
    }
  }
  return out;
}

}  // namespace jelt::irc
