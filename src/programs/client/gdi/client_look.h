// What the client's windows look like on Windows, where a person watches them: each window
// of the client's classes paints what it holds, and the windows inside another are laid out
// when they are made and when it changes size. The classes themselves keep their text and
// state alone, as on the simulated desktop, which draws nothing; this part, built for Windows
// only, reads what they hold and draws it with GDI.
//
// The main window opens at a size a person can read, with the toolbar along its top (the link
// box after the icons) and the client windows below it: the chat room on the left (its
// caption strip, the transcript scrolled to its end, the input box with its caret while it has
// the keyboard, the icons under them, and "People Here:" with the people list on the right),
// and the welcome window and every other client window on the right, one below the other. A
// transcript line "NAME:<tab>TEXT" shows as "NAME: TEXT", with the HTML of a line stripped to
// its text. A click in the input box gives it the keyboard, and the keys typed there reach it
// as any WM_CHAR does; the main window hands the keyboard on to it when it gets it.
#pragma once

#include <optional>

#include "programs/client/win32.h"

namespace jelt::programs::client {

// What the window of one of the client's classes answers to a message of painting, layout,
// cursor or keyboard focus, before the window's own procedure; nothing when the message is
// the window's own to answer.
std::optional<LRESULT> LookAnswer(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam);
// What follows a message the window's own procedure took: a caption set is painted again, a
// main or upload window just made takes its size.
void LookAfter(HWND hwnd, UINT message);

}  // namespace jelt::programs::client
