// What differs between Windows and the simulated desktop for the programs, in one place.
// Windows' MessageBoxA and TrackPopupMenu wait, in a message loop of their own, until the
// person answers; the simulated desktop's one thread cannot wait, so there the box or menu
// comes up and the call returns at once. A program brings them up through these functions
// and cares no further: on the simulated desktop at once, as before; on Windows from its own
// message loop a moment later, so that whoever sent the message that brought them up (the
// world, through the protocol, or another program) is not kept waiting for the answer.
#pragma once

#include "programs/win32.h"

namespace jelt::programs {

// MessageBoxA's box, its answer not waited for.
void ShowBox(win32::HWND owner, const char* text, const char* caption, win32::UINT type);
// TrackPopupMenu's menu, the command it ends with going to `owner` as WM_COMMAND.
void ShowPopupMenu(win32::HMENU menu, win32::UINT flags, int x, int y, win32::HWND owner);

}  // namespace jelt::programs
