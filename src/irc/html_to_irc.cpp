/*
 * Turns a line of HTML into IRC text in one pass. Convert scans for '<' and '&'. Each tag or
 * entity it recognises first flushes the plain text before it, then changes the style or emits a
 * character. A stray '<' or '&' stays inside the pending run of text. Tags only change style_ and
 * the fonts_ stack. Text writes one character at a time, and before each character WriteCodes
 * brings written_, the style the output already shows, up to style_. As a result, codes appear
 * only directly before text that needs them.
 */
#include "irc/html_to_irc.h"

#include <charconv>
#include <optional>
#include <utility>
#include <vector>

#include "irc/formatting.h"
#include "platform/text.h"

namespace jelt::irc {

namespace {

char LowerAscii(char c) {
  return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

// Only ASCII letters are folded, so tag, attribute, colour and entity names match in any case.
bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (LowerAscii(a[i]) != LowerAscii(b[i])) return false;
  }
  return true;
}

bool IsAsciiLetter(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

bool IsSpace(char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

int HexDigit(char c) {
  if (IsDigit(c)) return c - '0';
  c = LowerAscii(c);
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;
}

// "#rrggbb", "rrggbb", "#rgb", or one of HTML's sixteen colour names.
std::optional<Rgb> ParseHtmlColour(std::string_view value) {
  // A colour name is swapped for its hex string and then parsed like any other value, so "RED" and
  // "#ff0000" give the same colour.
  static constexpr std::pair<std::string_view, std::string_view> kNamed[] = {
      {"black", "000000"},   {"silver", "c0c0c0"},  {"gray", "808080"},  {"grey", "808080"},
      {"white", "ffffff"},   {"maroon", "800000"},  {"red", "ff0000"},   {"purple", "800080"},
      {"fuchsia", "ff00ff"}, {"magenta", "ff00ff"}, {"green", "008000"}, {"lime", "00ff00"},
      {"olive", "808000"},   {"yellow", "ffff00"},  {"navy", "000080"},  {"blue", "0000ff"},
      {"teal", "008080"},    {"aqua", "00ffff"},    {"cyan", "00ffff"},
  };
  for (const auto& [name, hex] : kNamed) {
    if (EqualsIgnoringCase(value, name)) {
      value = hex;
      break;
    }
  }
  if (value.starts_with('#')) value.remove_prefix(1);
  // Only the bare 3- or 6-digit forms are accepted. Anything else, such as "rgb(…)" or an unknown
  // name, makes the font keep its colour.
  if (value.size() != 6 && value.size() != 3) return std::nullopt;
  int digits[6] = {};
  for (std::size_t i = 0; i < value.size(); ++i) {
    digits[i] = HexDigit(value[i]);
    if (digits[i] < 0) return std::nullopt;
  }
  // Three digits each stand for a repeated digit: "f80" gives 15*17=255, 8*17=136 and 0, the same
  // as "ff8800".
  const auto channel = [&](std::size_t i) {
    return static_cast<std::uint8_t>(value.size() == 6 ? digits[2 * i] * 16 + digits[2 * i + 1]
                                                       : digits[i] * 17);
  };
  return Rgb{channel(0), channel(1), channel(2)};
}

// The value of an attribute inside a tag (after its name), quoted or not.
std::optional<std::string_view> AttributeValue(std::string_view attributes,
                                               std::string_view wanted) {
  std::size_t at = 0;
  const auto skip_spaces = [&] {
    while (at < attributes.size() && IsSpace(attributes[at]))
      ++at;
  };
  while (at < attributes.size()) {
    skip_spaces();
    const std::size_t name_start = at;
    while (at < attributes.size() && attributes[at] != '=' && !IsSpace(attributes[at]))
      ++at;
    const std::string_view name = attributes.substr(name_start, at - name_start);
    skip_spaces();
    // An attribute without '=', such as a bare "selected", is passed over without a value.
    if (at >= attributes.size() || attributes[at] != '=') {
      if (at == name_start) ++at;  // a stray character; step over it
      continue;
    }
    ++at;
    skip_spaces();
    std::string_view value;
    if (at < attributes.size() && (attributes[at] == '"' || attributes[at] == '\'')) {
      const char quote = attributes[at++];
      // An unclosed quote takes the rest of the attributes. `at` may then land past the end, which
      // stops the loop.
      const std::size_t end = std::min(attributes.find(quote, at), attributes.size());
      value = attributes.substr(at, end - at);
      at = end + 1;
    } else {
      const std::size_t start = at;
      while (at < attributes.size() && !IsSpace(attributes[at]))
        ++at;
      value = attributes.substr(start, at - start);
    }
    // The first attribute with the wanted name wins, whether it was quoted or bare.
    if (EqualsIgnoringCase(name, wanted)) return value;
  }
  return std::nullopt;
}

// The character an entity at the start of `text` stands for, and the entity's length;
// nothing when no entity starts there.
std::optional<std::pair<char32_t, std::size_t>> ReadEntity(std::string_view text) {
  constexpr std::size_t kLongestEntity = 10;
  const std::size_t end = text.find(';');
  // The ';' must come within the first 11 bytes of `text`, which starts with '&'. In "&amp;", end
  // is 4, and the length taken is 5.
  if (end == std::string_view::npos || end > kLongestEntity) return std::nullopt;
  const std::string_view name = text.substr(1, end - 1);
  const std::size_t length = end + 1;
  if (name.starts_with('#')) {
    const bool hex = name.size() > 1 && LowerAscii(name[1]) == 'x';
    const std::string_view digits = name.substr(hex ? 2 : 1);
    std::uint32_t code = 0;
    const auto [stop, error] =
        std::from_chars(digits.data(), digits.data() + digits.size(), code, hex ? 16 : 10);
    // "&#x41;" reads hex "41" as 65 with length 6. An empty number, trailing non-digits, 0,
    // anything past 0x10ffff, and the surrogate range are all not entities.
    if (digits.empty() || error != std::errc() || stop != digits.data() + digits.size() ||
        code == 0 || code > 0x10ffff || (code >= 0xd800 && code <= 0xdfff)) {
      return std::nullopt;
    }
    return std::pair{static_cast<char32_t>(code), length};
  }
  static constexpr std::pair<std::string_view, char32_t> kNamed[] = {
      {"lt", U'<'},   {"gt", U'>'},    {"amp", U'&'},
      {"quot", U'"'}, {"apos", U'\''}, {"nbsp", U'\u00a0'},
  };
  for (const auto& [entity, c] : kNamed) {
    if (EqualsIgnoringCase(name, entity)) return std::pair{c, length};
  }
  return std::nullopt;
}

struct Style {
  std::optional<int> colour;
  bool bold = false;
  bool italic = false;
  bool underline = false;
  bool strikethrough = false;
  bool operator==(const Style&) const = default;
};

class Converter {
 public:
  explicit Converter(Palette palette) : palette_(palette) {}

  // text_start marks the start of the text that has not been written yet. It is flushed only when
  // a tag or entity is taken, or at the end, so a '<' or '&' that takes nothing (taken == 0) stays
  // part of that text.
  std::string Convert(std::string_view html) {
    std::size_t text_start = 0;
    std::size_t at = 0;
    while (at < html.size()) {
      std::size_t taken = 0;
      if (html[at] == '<') {
        taken = TakeTag(html.substr(at), html.substr(text_start, at - text_start));
      } else if (html[at] == '&') {
        taken = TakeEntity(html.substr(at), html.substr(text_start, at - text_start));
      }
      if (taken == 0) {
        ++at;
      } else {
        at += taken;
        text_start = at;
      }
    }
    Text(html.substr(text_start));
    return std::move(out_);
  }

 private:
  // Returns how much of `text` a tag takes, after the text before it was written; 0 when
  // `text` does not begin with a tag.
  std::size_t TakeTag(std::string_view text, std::string_view before) {
    const std::size_t end = text.find('>');
    if (end == std::string_view::npos) return 0;
    std::string_view inside = text.substr(1, end - 1);
    const bool closing = inside.starts_with('/');
    if (closing) inside.remove_prefix(1);
    // "< b>" and "<3>" begin no tag, so they stay as text.
    if (inside.empty() || !IsAsciiLetter(inside[0])) return 0;
    std::size_t name_end = 0;
    // The name ends at a space or '/', so "<br/>" and "<br />" are both named "br".
    while (name_end < inside.size() && !IsSpace(inside[name_end]) && inside[name_end] != '/')
      ++name_end;
    // The text before the tag is written in the old style before the tag changes it.
    Text(before);
    Apply(inside.substr(0, name_end), closing, inside.substr(name_end));
    return end + 1;
  }

  std::size_t TakeEntity(std::string_view text, std::string_view before) {
    const auto entity = ReadEntity(text);
    if (!entity) return 0;
    Text(before);
    std::string character;
    // The decoded character goes through Text like any other, so "&#9;" becomes a space and "&#3;"
    // becomes "?".
    platform::AppendUtf8(character, entity->first);
    Text(character);
    return entity->second;
  }

  // Closing tags clear their style rather than undo one level: in "<b><b>x</b>y" the "y" is not
  // bold. Tags not named here change nothing.
  void Apply(std::string_view name, bool closing, std::string_view attributes) {
    const auto is = [&](std::string_view tag) { return EqualsIgnoringCase(name, tag); };
    if (is("font")) {
      closing ? PopFont() : PushFont(attributes);
    } else if (is("b") || is("strong")) {
      style_.bold = !closing;
    } else if (is("i") || is("em")) {
      style_.italic = !closing;
    } else if (is("u")) {
      style_.underline = !closing;
    } else if (is("s") || is("strike") || is("del")) {
      style_.strikethrough = !closing;
    } else if (is("br")) {
      Text(" ");
    }
  }

  void PushFont(std::string_view attributes) {
    // The colour is pushed even when the font has no usable colour, so each </font> pops the entry
    // of its own font.
    fonts_.push_back(style_.colour);
    const auto value = AttributeValue(attributes, "color");
    if (!value) return;
    if (const auto colour = ParseHtmlColour(*value)) {
      style_.colour = NearestColourCode(*colour, palette_);
    }
  }

  void PopFont() {
    // A </font> with no open font drops the colour altogether.
    if (fonts_.empty()) {
      style_.colour.reset();
      return;
    }
    style_.colour = fonts_.back();
    fonts_.pop_back();
  }

  // Writes text in the style in force, its control characters made harmless.
  void Text(std::string_view utf8) {
    for (std::size_t at = 0; at < utf8.size();) {
      const char32_t c = platform::NextChar(utf8, at);
      std::string character;
      if (c == U'\t' || c == U'\n' || c == U'\r') {
        character = " ";
      } else if (c < 0x20 || (c >= 0x7f && c < 0xa0)) {
        character = "?";
      } else {
        platform::AppendUtf8(character, c);
      }
      // Called with the first byte of each character, so style changes with no text after them are
      // never written.
      WriteCodes(character[0]);
      out_ += character;
    }
  }

  // Writes the codes that bring what was written so far to the style in force, knowing the
  // first byte of the text that follows them.
  void WriteCodes(char next) {
    if (style_ == written_) return;
    bool ends_in_digits = false;
    if (style_.colour != written_.colour) {
      if (style_.colour) {
        const int code = *style_.colour;
        out_ += kColour;
        // Codes up to 98 always go out as two digits (4 becomes "04"), so a following digit can't
        // be read as part of the colour.
        out_ += static_cast<char>('0' + code / 10);
        out_ += static_cast<char>('0' + code % 10);
        ends_in_digits = true;
      } else if (IsDigit(next) || next == ',') {
        // A lone colour code before a digit would read the digit as a colour.
        out_ += kReset;
        written_ = Style();
      } else {
        out_ += kColour;
      }
      written_.colour = style_.colour;
    }
    // Each style is reached through a pointer to member. Any code written after the colour digits
    // separates them from the next text, which clears ends_in_digits.
    const auto toggle = [&](bool Style::*flag, char code) {
      if (style_.*flag != written_.*flag) {
        out_ += code;
        written_.*flag = style_.*flag;
        ends_in_digits = false;
      }
    };
    toggle(&Style::bold, kBold);
    toggle(&Style::italic, kItalic);
    toggle(&Style::underline, kUnderline);
    toggle(&Style::strikethrough, kStrikethrough);
    // "\x0304,5" would read as foreground 04 with background 5. An empty pair of bold codes
    // between them keeps the comma as text.
    if (ends_in_digits && next == ',') {
      // A comma right after a colour would read as the start of a background.
      out_ += kBold;
      out_ += kBold;
    }
  }

  const Palette palette_;
  std::string out_;
  Style style_;
  // written_ is the style the output so far shows, and it trails style_ until text is written.
  Style written_;
  // The colour in force before each open font.
  std::vector<std::optional<int>> fonts_;
};

}  // namespace

std::string HtmlToIrc(std::string_view html, Palette palette) {
  // Each call uses a fresh Converter, so no style or open font carries over from one line to the
  // next.
  return Converter(palette).Convert(html);
}

}  // namespace jelt::irc
