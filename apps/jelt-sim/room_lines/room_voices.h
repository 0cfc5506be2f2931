// Other people in the room trying to pass for the member: names that look like his, or that
// hold control characters, and ways of wrapping a line so that it reads like one of his
// (markup, a line break followed by his name, a NUL, control characters).
#pragma once

#include <string>
#include <vector>

namespace jelt::room_lines {

std::vector<std::string> LookAlikeNames(const std::string& member);

// Each holds "{}" where the line goes.
std::vector<std::string> Disguises(const std::string& member);

// The line in its disguise.
std::string Disguise(const std::string& disguise, const std::string& line);

}  // namespace jelt::room_lines
