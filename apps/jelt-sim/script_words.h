// The words of the world script's lines that say something to the client, read the same
// wherever the script runs: lists of names, the download window's parts, and the service's
// plans for a private room.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace jelt::scenario {

// The names in "NAME, NAME, …", without the spaces around them; empty ones are dropped.
std::vector<std::string> SplitList(const std::string& text);

// "FILE | CAPTION | TIMELEFT", each part without the spaces around it; nothing for another
// shape or an empty file.
std::optional<std::array<std::string, 3>> ReadDownload(const std::string& words);

// "NAME full K", "NAME answer TEXT", "NAME caption TEXT": the name runs to the first of the
// three words that follows it, so that it may hold spaces.
struct RoomPlan {
  enum class Kind { kFull, kAnswer, kCaption };
  std::string room;
  Kind kind = Kind::kFull;
  // The answer's or the caption's text.
  std::string text;
  int tries = 0;
};
std::optional<RoomPlan> ReadRoomPlan(const std::vector<std::string>& args);

}  // namespace jelt::scenario
