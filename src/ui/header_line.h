// The top line's parts, fitted to the width by the view: while a copy of the program runs,
// the player's status (ui/status_line.h); otherwise the program's name. Then the member as
// the client has him now (his screen name and the room he is in, or that he is signed off),
// a state of jelt's own ("starting", "the program ended") with the copy that runs, and F1.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "ui/fitted_line.h"
#include "ui/session.h"
#include "world/world.h"

namespace jelt::ui {

// "JoeBloggs in Lobby 12", "JoeBloggs in no room" or "JoeBloggs signed off".
std::string WhoAndWhere(sim::World& world);

// `copy` counts the copies started, 1 for the first.
std::vector<LinePart> HeaderParts(Session& session, sim::World& world, std::string_view state,
                                  int copy);

}  // namespace jelt::ui
