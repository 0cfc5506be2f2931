// The top line's parts, fitted to the width by the view: while a copy of the program runs,
// the player's status (ui/status_line.h); otherwise the program's name. Then the member as
// the client has him now (his screen name and the room he is in, or that he is signed off),
// a state of jelt's own ("starting", "the program ended") with the copy that runs, and F1.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "app/program_host.h"
#include "ui/terminal/fitted_line.h"
#include "ui/terminal/terminal_world.h"

namespace jelt::ui {

// `copy` counts the copies started, 1 for the first.
std::vector<LinePart> HeaderParts(app::ProgramHost& session, const TerminalWorld& world,
                                  std::string_view state, int copy);

}  // namespace jelt::ui
