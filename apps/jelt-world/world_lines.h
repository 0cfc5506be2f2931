// The lines of a world script as jelt-world carries them out: the same verbs as jelt-sim's
// (apps/jelt-sim/verb_table.h), on processes under Windows' own window system and the real
// clock. The lines that act on the program's windows and boxes go to jelt.exe, which carries
// them out with jelt-sim's own code (window_verbs.h); those on files are jelt-sim's too
// (file_verbs.h). What only the simulated desktop can do is refused with the reason.
#pragma once

#include <optional>
#include <string>

#include "file_verbs.h"
#include "process_world.h"
#include "script_line.h"

namespace jelt::world_driver {

// Carries out one line; nullopt when it was, and otherwise what went wrong.
std::optional<std::string> RunLine(ProcessWorld& world, scenario::FileSide& files,
                                   const scenario::ScriptLine& line);

}  // namespace jelt::world_driver
