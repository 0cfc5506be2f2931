// Tells the new lines of the chat room's transcript apart from those already seen.
//
// Lines that are in a room's transcript when the reader first looks at it are history, and
// are not handed over; every line added after that is. The reader looks at the client's
// windows on every read, so a room that came up since its last look (the member moved to
// another room, or the client signed him on again) holds only lines said since then, and all
// of them are new; a room that was there already, as the room is at the first read, is taken
// in as it stands. A look that does not find the room read last, while that room's transcript
// is still there, is not believed: the client's windows are walked one step at a time while
// the client changes them, and a walk can pass over the room. The room is forgotten only when
// its transcript is gone, so that found again it is never taken for one that came up and read
// whole a second time.
//
// The transcript is a rich-edit control of the client. A line of it is what the client
// added as one line, whatever characters it holds: a person's text may carry line breaks,
// NULs or markup, so the text is never split at its breaks. The control's own line messages
// (EM_GETLINECOUNT, EM_LINEINDEX, EM_LINELENGTH) say where each of its lines begins and how
// long it is, and the lines are cut out of its text (read whole, NULs included) there. A read
// whose pieces do not fit together, as when the control changed while it was being read, is
// thrown away and made again at the next poll.
//
// Which lines are new is still ambiguous: the control keeps only its last lines, so the client
// adds a line at the end and drops the oldest, and two lines can read the same. The reader
// watches the control's modify flag, which the client sets on every change and the reader
// clears before each read, and takes as new the lines after the longest run at the start of
// the transcript that repeats the end of what it read before. That run is the most lines that
// can have stayed, so a line is never handed over twice, and a change that adds no line at the
// end (the flag set with the lines as they were) gives nothing. The price is paid at the
// transcript's limit: when lines were dropped and the new ones read the same as the ones
// before them (a burst of identical lines), the reader cannot tell how many came and takes
// the fewest.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "aolwin/client.h"

namespace jelt::chat {

class TranscriptReader {
 public:
  explicit TranscriptReader(aolwin::Client& client) : client_(client) {}

  // The lines added since the last read, oldest first, in UTF-8. The first read takes the
  // room in and returns nothing, as does the first read of a room that was already open at
  // the read before; a room that came up since the read before gives all its lines.
  std::vector<std::string> ReadNewLines();

 private:
  // The control's lines as the client keeps them (Windows-1252); nothing when the read does
  // not hold together.
  std::optional<std::vector<std::string>> ReadLines(platform::Hwnd transcript);

  aolwin::Client& client_;
  // The room and the transcript whose lines were read last, and those lines.
  platform::Hwnd room_ = 0;
  platform::Hwnd transcript_ = 0;
  std::vector<std::string> lines_;
  // Whether the reader has looked at the client's windows, and the windows it saw then.
  bool looked_ = false;
  std::vector<platform::Hwnd> windows_;
};

// The length of the longest run of lines that ends `before` and starts `now`.
std::size_t Overlap(const std::vector<std::string>& before, const std::vector<std::string>& now);

}  // namespace jelt::chat
