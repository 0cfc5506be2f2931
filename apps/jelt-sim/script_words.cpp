/*
 * Parses the argument shapes of the script lines that speak to the client: comma lists, the
 * three-part download line and room plans, trimming each piece and refusing shapes that do not
 * fit.
 */
#include "script_words.h"

#include <sstream>

#include "script_line.h"
#include "script_numbers.h"

namespace jelt::scenario {

std::vector<std::string> SplitList(const std::string& text) {
  std::vector<std::string> items;
  std::stringstream stream(text);
  for (std::string item; std::getline(stream, item, ',');) {
    item = Trim(item);
    if (!item.empty()) items.push_back(item);
  }
  return items;
}

std::optional<std::array<std::string, 3>> ReadDownload(const std::string& words) {
  std::vector<std::string> parts;
  std::stringstream stream(words);
  // getline yields no trailing empty part, so "a | b |" gives two parts and is refused, while "a |
  // b | " gives three.
  for (std::string part; std::getline(stream, part, '|');)
    parts.push_back(Trim(part));
  if (parts.size() != 3 || parts[0].empty()) return std::nullopt;
  return std::array<std::string, 3>{parts[0], parts[1], parts[2]};
}

std::optional<RoomPlan> ReadRoomPlan(const std::vector<std::string>& args) {
  // The kind word is sought from the second argument on and must have a word after it: for "Den
  // full 3", at is 1, the room is "Den" and the count is "3".
  for (std::size_t at = 1; at + 1 < args.size(); ++at) {
    const std::string& kind = args[at];
    if (kind != "full" && kind != "answer" && kind != "caption") continue;
    RoomPlan plan;
    plan.room = args[0];
    for (std::size_t i = 1; i < at; ++i)
      plan.room += " " + args[i];
    plan.text = args[at + 1];
    for (std::size_t i = at + 2; i < args.size(); ++i)
      plan.text += " " + args[i];
    if (kind == "full") {
      // "full" takes exactly one count after it, so "Den full 3 x" or a negative count fails.
      const std::optional<int> tries =
          at + 2 == args.size() ? ParseWhole<int>(args[at + 1], 0) : std::nullopt;
      if (!tries) return std::nullopt;
      plan.kind = RoomPlan::Kind::kFull;
      plan.tries = *tries;
    } else {
      plan.kind = kind == "answer" ? RoomPlan::Kind::kAnswer : RoomPlan::Kind::kCaption;
    }
    return plan;
  }
  return std::nullopt;
}

}  // namespace jelt::scenario
