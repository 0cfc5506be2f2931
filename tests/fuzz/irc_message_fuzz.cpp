// Arbitrary bytes as what a server sends: cut into lines, each read as a message and, when it
// is one, handed to the channel tracker. What must hold, besides not crashing: a line is
// never longer than the limit; a message read has a valid command, at most 15 parameters and
// no NUL, CR or LF in any part; and it writes back to a line that reads as the same message.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "irc/channels.h"
#include "irc/line_framer.h"
#include "irc/message.h"

namespace {

void Check(bool holds) {
  if (!holds) std::abort();
}

bool Clean(std::string_view text) {
  return text.find_first_of(std::string_view("\0\r\n", 3)) == std::string_view::npos;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace jelt::irc;
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  LineFramer framer(kMaxIncomingLineBytes);
  std::vector<std::string> lines;
  framer.Push(input, lines);
  framer.Push("\r\n", lines);
  Channels channels;
  for (const std::string& line : lines) {
    Check(line.size() <= kMaxIncomingLineBytes);
    const auto message = ParseMessage(line);
    if (!message) continue;
    Check(!message->command.empty() && message->params.size() <= kMaxParams);
    for (const std::string& param : message->params)
      Check(Clean(param));
    if (message->source) {
      Check(!message->source->nick.empty() && Clean(FormatSource(*message->source)));
    }
    const auto written = SerializeMessage(*message);
    Check(written.has_value() && Clean(*written));
    Check(ParseMessage(*written) == message);
    channels.Apply(*message);
  }
  // What the tracker holds came from the lines: every member a nick without spaces.
  for (const std::string& channel : channels.Names()) {
    for (const std::string& member : channels.Members(channel))
      Check(!member.empty() && member.find(' ') == std::string::npos);
  }
  return 0;
}
