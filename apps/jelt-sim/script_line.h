// A line of a world script as its verb reads it. The verb is the first word, up to the first
// space; the rest of the line keeps its spaces as they stand, since "say" and "type" take
// their text exactly, while most verbs read its words.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace jelt::scenario {

struct ScriptLine {
  // The line's number in the script, for its errors.
  int number = 0;
  std::string verb;
  // Everything after the space that ends the verb, spaces kept; empty without one.
  std::string rest;
  // The rest without the spaces, tabs and CRs around it, and the words of that.
  std::string words;
  std::vector<std::string> args;
};

// The text without spaces, tabs and CRs at either end.
std::string Trim(std::string_view text);

// `text` as a line of the script: its verb and the rest. `text` is a line that is no comment
// and holds more than spaces.
ScriptLine SplitLine(std::string_view text, int number);

}  // namespace jelt::scenario
