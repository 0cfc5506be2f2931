// The room the client opens for itself when no world starts it (a person runs it by hand):
// "Lobby 12", with a few people in it besides the member, as the world opens a room when it
// starts the client. The member is signed on and the welcome window is open by then, so a
// program started beside the client finds him, and his room, as it would on the service.
#pragma once

#include <optional>

#include "programs/client/aol_program.h"
#include "programs/shared/start_line.h"

namespace jelt::programs::client {

// The client's command line: the world's window and the member, as every program of the
// world takes them, or "0 NAME" for a client that no world drives, whose world is null.
std::optional<programs::StartLine> ReadClientLine(const char* text);

void OpenOwnRoom(AolProgram& program);

}  // namespace jelt::programs::client
