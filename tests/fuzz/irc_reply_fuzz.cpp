// Arbitrary bytes as a reply line of the program (whose song names and decoration come from
// outside), turned into IRC formatting and split into lines. What must hold, besides not
// crashing: the IRC text is UTF-8 whose only control characters are formatting codes, and
// every piece of it fits its line. The first byte picks the palette and the room for a line.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "irc/formatting.h"
#include "irc/html_to_irc.h"
#include "irc/line_splitter.h"
#include "platform/text.h"

namespace {

void Check(bool holds) {
  if (!holds) std::abort();
}

// UTF-8 that reads back byte for byte, with no control character in it.
bool IsCleanUtf8(std::string_view text) {
  std::string again;
  for (std::size_t at = 0; at < text.size();) {
    const char32_t c = jelt::platform::NextChar(text, at);
    if (c < 0x20 || (c >= 0x7f && c < 0xa0)) return false;
    jelt::platform::AppendUtf8(again, c);
  }
  return again == text;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace jelt::irc;
  if (size == 0) return 0;
  const Palette palette = data[0] & 1 ? Palette::kSixteen : Palette::kNinetyNine;
  const std::size_t max_bytes = 40 + data[0] * 2;
  const std::string_view html(reinterpret_cast<const char*>(data + 1), size - 1);
  const std::string irc = HtmlToIrc(html, palette);
  Check(IsCleanUtf8(StripFormatting(irc)));
  for (const std::string& piece : SplitText(irc, max_bytes)) {
    Check(piece.size() <= std::max(max_bytes, kMinPayloadBytes));
    Check(IsCleanUtf8(StripFormatting(piece)));
  }
  return 0;
}
