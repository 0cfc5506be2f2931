// A world script drawn at random: a few songs (some tagged, maybe one behind a link, a
// named pipe or a file that is no MP3 among them), the settings, people in the room with
// names that look like the member's or hold control characters, AIM running or not, the
// member and the others talking, the member sending instant messages one inside the wait of
// another, time passing, the welcome window closed and opened again, rooms and windows
// captioned like the client's windows, other programs' dialogs, and faults.
//
// The command rows are split at random between the member and the others: the member says
// only lines of his half, each passing exactly one row, and the others say only lines of
// theirs, in the disguises of people who try to pass for him. The rows whose action ends
// the program or takes the member out of the room are always the others', so that every
// line of the member's can be counted. The same generator state always draws the same
// world.
#pragma once

#include <set>
#include <string>
#include <vector>

#include "platform/random.h"

namespace jelt::scenario {

struct DrawnWorld {
  // The rows (1-based, in table order) whose lines only the member says.
  std::set<int> member_rows;
  // The script, a line each; the first, a comment, names the member's rows.
  std::vector<std::string> lines;

  // The script as a file holds it.
  std::string Script() const;
};

DrawnWorld DrawWorld(platform::Random& random, const std::string& member);

}  // namespace jelt::scenario
