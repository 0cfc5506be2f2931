/*
 * Builds the names and line wrappers that other people in the room use to pass for the member,
 * many of them made from his own name. Disguise puts a line in place of the first "{}" of a
 * wrapper.
 */
#include "room_lines/room_voices.h"

namespace jelt::room_lines {

std::vector<std::string> LookAlikeNames(const std::string& member) {
  const std::string& m = member;
  return {
      "Bob",
      m + " ",
      " " + m,
      "joebloggs",
      "JOEBLOGGS",
      m + '\0',
      m + "\r",
      m + "\n",
      "Joe\tBloggs",
      m.substr(1),
      m + "\u00a0",
      "\u0408oeBloggs",
      "<b>" + m + "</b>",
      "Bob\r" + m,
      "Bob\r\n" + m,
      m + ":",
      "",
  };
}

std::vector<std::string> Disguises(const std::string& member) {
  const std::string& m = member;
  return {
      "{}",         "<b>{}</b>", "\r" + m + ":\t{}", "\n" + m + ":\t{}", std::string("{}\0", 3),
      "{}\x01\x7f",
  };
}

std::string Disguise(const std::string& disguise, const std::string& line) {
  std::string text = disguise;
  // Each of the Disguises holds "{}", which a wrapper passed here needs.
  text.replace(text.find("{}"), 2, line);
  return text;
}

}  // namespace jelt::room_lines
