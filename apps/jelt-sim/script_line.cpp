/*
 * Splits a script line into its verb, the rest with its spaces intact, and the trimmed words,
 * which a string stream cuts at whitespace.
 */
#include "script_line.h"

#include <sstream>

namespace jelt::scenario {

std::string Trim(std::string_view text) {
  const std::size_t first = text.find_first_not_of(" \t\r");
  if (first == std::string_view::npos) return "";
  const std::size_t last = text.find_last_not_of(" \t\r");
  return std::string(text.substr(first, last - first + 1));
}

ScriptLine SplitLine(std::string_view text, int number) {
  ScriptLine line;
  line.number = number;
  const std::size_t start = std::min(text.find_first_not_of(" \t\r"), text.size());
  const std::string trimmed = Trim(text);
  const std::size_t space = trimmed.find(' ');
  line.verb = trimmed.substr(0, space);
  // The rest is cut from the untrimmed text at `start`, so its spaces stay: for "  say  hi ",
  // start is 2 and rest is " hi ".
  if (space != std::string::npos) line.rest = text.substr(start + line.verb.size() + 1);
  line.words = Trim(line.rest);
  std::istringstream stream(line.words);
  for (std::string word; stream >> word;)
    line.args.push_back(word);
  return line;
}

}  // namespace jelt::scenario
