// The explorer's invariant on the member's instant messages: each message reaches its own
// person with its own text. Watched from the member's obeyed "im" and "aim" lines (the
// person's part and the message's text) and from what the client and AIM record of the
// messages that went ("[im] NAME: TEXT", "[aim] NAME: TEXT"): every message that went is
// one the member said through that channel, to a person whose name holds the part he gave
// (or to that part itself, when nobody in the room had it), and no text went more often than
// he said it.
#pragma once

#include <map>
#include <string>
#include <utility>
#include <vector>

namespace jelt::scenario {

class MessageChecks {
 public:
  // A line of the member's that the program was to obey.
  void MemberSaid(const std::string& text);
  // What the client or AIM recorded.
  void Recorded(const std::string& event);

  // The messages that broke the invariant, in words.
  std::vector<std::string> Failures() const;

 private:
  // By channel ("im", "aim") and text: the parts of the names the member gave, one for each
  // time he said it.
  std::map<std::pair<std::string, std::string>, std::vector<std::string>> said_;
  std::vector<std::string> failures_;
};

}  // namespace jelt::scenario
