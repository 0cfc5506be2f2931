#include "irc/line_splitter.h"

#include <algorithm>
#include <optional>

#include "irc/formatting.h"
#include "platform/text.h"

namespace jelt::irc {

namespace {

enum class UnitKind { kCode, kSpace, kCharacter };

// The smallest pieces a text is made of: a formatting code, a space, or one character.
struct Unit {
  UnitKind kind;
  std::size_t offset;
  std::size_t size;
};

std::vector<Unit> Units(std::string_view text) {
  std::vector<Unit> units;
  for (std::size_t at = 0; at < text.size();) {
    const std::size_t start = at;
    if (const std::size_t code = FormatCodeLength(text, at); code > 0) {
      at += code;
      units.push_back({UnitKind::kCode, start, code});
    } else if (text[at] == ' ') {
      ++at;
      units.push_back({UnitKind::kSpace, start, 1});
    } else {
      platform::NextChar(text, at);
      units.push_back({UnitKind::kCharacter, start, at - start});
    }
  }
  return units;
}

// Where a piece may end at a space: its length up to the last character before the space,
// the unit of the space, and the formatting in force there.
struct Break {
  std::size_t piece_bytes;
  std::size_t unit;
  FormatState state;
};

}  // namespace

std::size_t PayloadBytes(const Source& self, std::string_view command, std::string_view target) {
  const std::size_t user = self.user.empty() ? kAssumedUserBytes : self.user.size();
  const std::size_t host = self.host.empty() ? kAssumedHostBytes : self.host.size();
  // ":" nick "!" user "@" host " " command " " target " :" text CR LF
  const std::size_t overhead =
      1 + self.nick.size() + 1 + user + 1 + host + 1 + command.size() + 1 + target.size() + 2 + 2;
  return overhead >= kMaxLineBytes ? 0 : kMaxLineBytes - overhead;
}

std::vector<std::string> SplitText(std::string_view text, std::size_t max_bytes) {
  max_bytes = std::max(max_bytes, kMinPayloadBytes);
  const std::vector<Unit> units = Units(text);
  std::vector<std::string> pieces;
  FormatState state;
  std::size_t next = 0;
  while (next < units.size()) {
    std::string piece = state.Codes(text.substr(units[next].offset));
    FormatState running = state;
    // The piece's length up to the end of its last character; codes and spaces after it are
    // left out, since the next piece starts with the formatting in force anyway.
    std::size_t visible_end = 0;
    std::optional<Break> last_break;
    std::size_t at = next;
    for (; at < units.size(); ++at) {
      const Unit& unit = units[at];
      if (piece.size() + unit.size > max_bytes) break;
      const std::string_view bytes = text.substr(unit.offset, unit.size);
      if (unit.kind == UnitKind::kSpace && visible_end > 0 &&
          units[at - 1].kind != UnitKind::kSpace) {
        last_break = Break{visible_end, at, running};
      }
      piece += bytes;
      if (unit.kind == UnitKind::kCode) running.Apply(bytes);
      if (unit.kind == UnitKind::kCharacter) visible_end = piece.size();
    }
    if (at < units.size() && last_break) {
      piece.resize(last_break->piece_bytes);
      state = last_break->state;
      next = last_break->unit;
      while (next < units.size() && units[next].kind == UnitKind::kSpace)
        ++next;
    } else {
      piece.resize(visible_end);
      state = running;
      next = at;
    }
    if (visible_end > 0) pieces.push_back(std::move(piece));
  }
  return pieces;
}

}  // namespace jelt::irc
