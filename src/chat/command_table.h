// The command tables, in their order: the one Chat1 hears, and the two that hear the
// member's choice among search results (Chat2, and Chat3 after "view").
#pragma once

#include <span>

#include "chat/command.h"

namespace jelt::chat {

std::span<const Command> CommandTable();
std::span<const Command> PickTable();
std::span<const Command> ViewPickTable();

}  // namespace jelt::chat
