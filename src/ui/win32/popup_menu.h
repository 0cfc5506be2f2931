// A menu of the program popped up at the pointer with Windows' own TrackPopupMenu: its items
// in their order, separators, submenus, greyed items that cannot be chosen, check marks.
#pragma once

#include <windows.h>

#include <optional>
#include <string>

#include "platform/menu.h"

namespace jelt::ui {

// The name of the item chosen, or nothing when the menu was closed without a choice. The
// menu's own loop runs the thread's messages meanwhile, the program's events with them.
std::optional<std::string> TrackMenu(HWND owner, const platform::MenuItem& top);

}  // namespace jelt::ui
