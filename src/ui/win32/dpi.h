// The screen's dots per inch, and the program's twips (1440 to an inch) in pixels at them:
// the windows keep their size in inches at 96 and at 144 dots per inch alike.
#pragma once

#include <windows.h>

namespace jelt::ui {

struct Dpi {
  int x = 96;
  int y = 96;

  static Dpi OfScreen() {
    const HDC screen = GetDC(nullptr);
    Dpi dpi{GetDeviceCaps(screen, LOGPIXELSX), GetDeviceCaps(screen, LOGPIXELSY)};
    ReleaseDC(nullptr, screen);
    if (dpi.x <= 0) dpi.x = 96;
    if (dpi.y <= 0) dpi.y = 96;
    return dpi;
  }

  int PixelsX(int twips) const { return MulDiv(twips, x, 1440); }
  int PixelsY(int twips) const { return MulDiv(twips, y, 1440); }
  int TwipsX(int pixels) const { return MulDiv(pixels, 1440, x); }
  int TwipsY(int pixels) const { return MulDiv(pixels, 1440, y); }
  RECT Pixels(int left, int top, int width, int height) const {
    return {PixelsX(left), PixelsY(top), PixelsX(left + width), PixelsY(top + height)};
  }
  // A font's height in pixels for its size in points.
  int FontHeight(int points) const { return -MulDiv(points, y, 72); }
};

inline COLORREF ToColorRef(unsigned rgb) {
  return RGB((rgb >> 16) & 0xFF, (rgb >> 8) & 0xFF, rgb & 0xFF);
}

}  // namespace jelt::ui
