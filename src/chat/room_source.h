// The room as the command interpreter reads it: the lines said there since the last read,
// each "speaker:\ttext" as the desktop client writes its transcript, and who the member is,
// whose lines alone are obeyed. A chat that cannot tell a line's speaker beyond doubt gives
// the line no speaker ("" is nobody's name), or leaves it out.
#pragma once

#include <string>
#include <vector>

namespace jelt::chat {

class RoomSource {
 public:
  virtual ~RoomSource() = default;

  // The lines added since the last read, oldest first, in UTF-8; the first read takes the
  // room in and gives nothing.
  virtual std::vector<std::string> ReadNewLines() = 0;
  // The member's name as the speaker of his own lines; "" when it is not known, which obeys
  // nobody.
  virtual std::string OwnScreenName() = 0;
};

}  // namespace jelt::chat
