// What the program tells about the computer: the time since it started and its memory.
#pragma once

#include <string>

#include "platform/reply_style.h"
#include "platform/system_info.h"

namespace jelt::aolwin {

// "last boot: <hours> hrs and <minutes> mins ago" with the accent and base colours between
// the parts, sent into the room with the fixed decoration; the text (without the opening)
// is returned as well.
std::string LastBootReply(platform::SystemInfo& system, platform::Replies& replies);
// The same as plain text, "last boot: 2 hours & 5 mins ago"; sends nothing.
std::string LastBootText(platform::SystemInfo& system);

// Physical memory in megabytes, rounded to two decimals; platform::ShortestDecimal writes
// them as the program shows them.
float TotalMemoryMb(platform::SystemInfo& system);
float FreeMemoryMb(platform::SystemInfo& system);

}  // namespace jelt::aolwin
