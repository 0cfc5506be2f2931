// The transport symbols that the mini controls show as characters of the Webdings font:
// Windows without that font (Wine has none) would show the bare characters, so the view
// draws each symbol as shapes of its own, the same everywhere.
#pragma once

#include <windows.h>

namespace jelt::ui {

// Whether the character is one of the symbols drawn here: "3" and "4" (back, play), "7" and
// "8" (rewind, fast forward), "9" and ":" (previous, next), ";" (pause) and "<" (stop).
bool IsTransportGlyph(char glyph);

// Draws the symbol centred in the box, in the colour.
void DrawTransportGlyph(HDC dc, const RECT& box, char glyph, COLORREF colour);

}  // namespace jelt::ui
