// The texts of the output's events that jelt-sim and the world under Wine print alike: an
// event of several lines made visible, and a song's tag as the program left it.
#pragma once

#include <string>

#include "platform/files.h"

namespace jelt::scenario {

// An event whose lines after the first each follow a tab ("[privacy] saved" and the choices
// checked), made visible a line at a time, so that the breaks between them stay.
std::string VisibleLines(const std::string& event);

// "[tag] SHOWN_PATH" and the fields the tag of the file at `path` holds, read back from the
// disk, a line each after a tab.
std::string TagEvent(platform::Files& disk, const std::string& path, const std::string& shown_path);

}  // namespace jelt::scenario
