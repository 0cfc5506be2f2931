// The player's keys, as people know them from terminal music players: space pauses and
// resumes, n and b go to the next and the song before, + and - turn the volume up and down
// by a tenth, Right and Left seek 10 seconds. Each says the member's own chat command in the
// room, so the program does what the command does and the room sees the same lines, the
// command with them. A seek never asks for a place outside the song, which the program
// refuses: near an end it goes as far as the song goes.
#pragma once

#include <optional>
#include <string>

#include "ui/terminal/status_line.h"
#include "ui/terminal/terminal_keys.h"

namespace jelt::ui {

// The chat command a key says, given what the player does; nullopt for a key that says none
// (space on a stopped player plays the selected song instead, as Enter does, and a seek
// with no song open has nothing to seek in).
std::optional<std::string> PlayerCommandForKey(const Key& key, const PlayerStatus& status);

}  // namespace jelt::ui
