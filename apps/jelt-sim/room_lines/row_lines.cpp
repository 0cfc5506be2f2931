/*
 * Gives tests one member line for each row of the command table and maps between patterns and
 * 1-based row numbers, reading the table afresh on each call. Each sample's hits name the row its
 * text should pass and the argument that row should see. RowLines builds its list once, on first
 * use.
 */
#include "room_lines/row_lines.h"

#include <stdexcept>

#include "chat/command_table.h"

namespace jelt::room_lines {

// A row outside the table prints its pattern as "?" instead of indexing past the end.
void PrintTo(const Hit& hit, std::ostream* out) {
  const auto table = chat::CommandTable();
  // Row 0, or one past the table's size, counts as outside it.
  const bool in_table = hit.row >= 1 && static_cast<std::size_t>(hit.row) <= table.size();
  *out << "row " << hit.row << " (\"" << (in_table ? table[hit.row - 1].pattern : "?")
       << "\") arg \"" << hit.arg << "\"";
}

// Searches by exact pattern, so checks can find a row by its pattern instead of a fixed number.
int RowOf(std::string_view pattern) {
  const auto table = chat::CommandTable();
  for (std::size_t row = 0; row < table.size(); ++row) {
    if (table[row].pattern == pattern) return static_cast<int>(row) + 1;
  }
  // An unknown pattern throws rather than giving a number that could name a real row.
  throw std::invalid_argument("no row has the pattern " + std::string(pattern));
}

const std::vector<LineCase>& RowLines() {
  // Each text passes exactly one row, so a bare word and its form with an argument, as "r" at 35
  // and "r 2" at 37, are told apart.
  static const std::vector<LineCase> lines = {
      {"p 3", {{1, "3"}}},
      {"end", {{2, ""}}},
      {"played?", {{3, ""}}},
      {"kwel", {{4, ""}}},
      {"swel", {{5, ""}}},
      {"im joe,hi", {{6, "joe,hi"}}},
      {"aim joe,hi", {{7, "joe,hi"}}},
      {"time?", {{8, ""}}},
      {"dates", {{9, ""}}},
      {"cmds?", {{10, ""}}},
      {"ghost", {{11, ""}}},
      {"xghost", {{12, ""}}},
      {"dstats", {{13, ""}}},
      {"aim?", {{14, ""}}},
      {"stats", {{15, ""}}},
      {"imsoff", {{16, ""}}},
      {"boot?", {{17, ""}}},
      {"imson", {{18, ""}}},
      {"newm", {{19, ""}}},
      {"oldm", {{20, ""}}},
      {"sentm", {{21, ""}}},
      {"rew 10", {{22, "10"}}},
      {"idle brb", {{23, "brb"}}},
      {"xidle", {{24, ""}}},
      {"adv", {{25, ""}}},
      {"upchat", {{26, ""}}},
      {"xupchat", {{27, ""}}},
      {"user Joe", {{28, "Joe"}}},
      {"user?", {{29, ""}}},
      {"hide", {{30, ""}}},
      {"show", {{31, ""}}},
      {"fwd 5", {{32, "5"}}},
      {"cmds", {{33, ""}}},
      {"xcmds", {{34, ""}}},
      {"r", {{35, ""}}},
      {"vol 50", {{36, "50"}}},
      {"r 2", {{37, "2"}}},
      {"aron", {{38, ""}}},
      {"aroff", {{39, ""}}},
      {"conton", {{40, ""}}},
      {"hidemp3s", {{41, ""}}},
      {"viewmp3s", {{42, ""}}},
      {"contoff", {{43, ""}}},
      {"next", {{44, ""}}},
      {"back", {{45, ""}}},
      {"dir?", {{46, ""}}},
      {"stop", {{47, ""}}},
      {"pause", {{48, ""}}},
      {"pos?", {{49, ""}}},
      {"mp3s?", {{50, ""}}},
      {"cur!", {{51, ""}}},
      {"ref", {{52, ""}}},
      {"unpause", {{53, ""}}},
      {"mute", {{54, ""}}},
      {"unmute", {{55, ""}}},
      {"repon", {{56, ""}}},
      {"repoff", {{57, ""}}},
      {"pr 123", {{58, "123"}}},
      {"spr room", {{59, "room"}}},
      {"dir", {{60, ""}}},
      {"dir /music", {{61, "/music"}}},
      {"delmp3", {{62, ""}}},
      {"x Bob", {{63, "Bob"}}},
      {"unx Bob", {{64, "Bob"}}},
      {"bust room", {{65, "room"}}},
      {"len?", {{66, ""}}},
      {"tags?", {{67, ""}}},
      {"etags", {{68, ""}}},
      {"vtags", {{69, ""}}},
      {"rtags", {{70, ""}}},
      {"ascii ~", {{71, "~"}}},
      {"restart", {{72, ""}}},
      {"signoff", {{73, ""}}},
  };
  return lines;
}

}  // namespace jelt::room_lines
