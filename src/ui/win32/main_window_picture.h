// The main window's picture, drawn behind its transparent labels: a framed dark panel with a
// title strip, the program's name on it, the words beside the song, the time and the played
// count, a frame around the play list and a rule over the mode buttons. It takes its places
// from the window's layout, so that the words stay beside the labels they name.
#pragma once

#include <windows.h>

#include "platform/form_layout.h"
#include "ui/win32/dpi.h"
#include "ui/win32/font_cache.h"

namespace jelt::ui {

void PaintMainWindowPicture(HDC dc, const RECT& client, const platform::FormLayout& layout,
                            const Dpi& dpi, FontCache& fonts);

}  // namespace jelt::ui
