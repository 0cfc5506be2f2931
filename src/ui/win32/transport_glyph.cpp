/*
 * Draws transport symbols from filled triangles, bars and a square. A table maps each character to
 * up to four parts, and Find searches it in order. DrawTransportGlyph first adds up the parts'
 * widths so it can centre the whole symbol. Then it draws the parts from left to right, moving x
 * on by each part's width.
 */
#include "ui/win32/transport_glyph.h"

#include <algorithm>
#include <string_view>

#include "ui/win32/gdi_object.h"

namespace jelt::ui {

namespace {

enum class Part { kLeft, kRight, kBar, kSquare };

// A symbol as up to four parts side by side, each a unit wide but the bar, which is a third.
struct Shape {
  char glyph;
  Part parts[4];
  // How many entries of parts are used; the rest are ignored.
  int count;
};

constexpr Shape kShapes[] = {
    {'3', {Part::kLeft}, 1},
    {'4', {Part::kRight}, 1},
    {'7', {Part::kLeft, Part::kLeft}, 2},
    {'8', {Part::kRight, Part::kRight}, 2},
    {'9', {Part::kBar, Part::kLeft, Part::kLeft}, 3},
    {':', {Part::kRight, Part::kRight, Part::kBar}, 3},
    {';', {Part::kBar, Part::kBar}, 2},
    {'<', {Part::kSquare}, 1},
};

const Shape* Find(char glyph) {
  for (const Shape& shape : kShapes) {
    if (shape.glyph == glyph) return &shape;
  }
  return nullptr;
}

}  // namespace

bool IsTransportGlyph(char glyph) {
  return Find(glyph) != nullptr;
}

void DrawTransportGlyph(HDC dc, const RECT& box, char glyph, COLORREF colour) {
  const Shape* shape = Find(glyph);
  if (shape == nullptr) return;
  // Three fifths of the box's shorter side, at least 4: a 20 by 30 box gives size 12, unit 8, bar
  // 3, gap 1.
  const int size = std::max<int>(4, std::min(box.right - box.left, box.bottom - box.top) * 3 / 5);
  const int unit = size * 2 / 3;
  const int bar = std::max(2, size / 4);
  const int gap = std::max(1, size / 8);
  const bool pause = shape->glyph == ';';
  int width = 0;
  for (int i = 0; i < shape->count; ++i) {
    const Part part = shape->parts[i];
    width += part == Part::kBar ? bar : part == Part::kSquare ? size : unit;
  }
  // Only the pause has a gap, one between its two bars: 3 + 3 + 1 = 7 wide in that box.
  if (pause) width += gap;
  int x = (box.left + box.right - width) / 2;
  const int top = (box.top + box.bottom - size) / 2;
  const int bottom = top + size;
  const int middle = top + size / 2;

  const GdiObject<HBRUSH> brush(CreateSolidBrush(colour));
  const Selected selected_brush(dc, brush.get());
  // With no pen, Polygon fills without an outline that would widen the triangles past unit.
  const Selected selected_pen(dc, GetStockObject(NULL_PEN));
  for (int i = 0; i < shape->count; ++i) {
    switch (shape->parts[i]) {
      case Part::kLeft: {
        // The flat side is at x + unit and the point at x, so it points left.
        const POINT points[] = {{x + unit, top}, {x + unit, bottom}, {x, middle}};
        Polygon(dc, points, 3);
        x += unit;
        break;
      }
      case Part::kRight: {
        const POINT points[] = {{x, top}, {x, bottom}, {x + unit, middle}};
        Polygon(dc, points, 3);
        x += unit;
        break;
      }
      case Part::kBar: {
        const RECT rect{x, top, x + bar, bottom};
        FillRect(dc, &rect, brush.get());
        // The gap added after the last bar moves x past the symbol but nothing is drawn there.
        x += bar + (pause ? gap : 0);
        break;
      }
      case Part::kSquare: {
        // Inset a pixel on each side within its size-wide cell.
        const RECT rect{x + 1, top + 1, x + size - 1, bottom - 1};
        FillRect(dc, &rect, brush.get());
        x += size;
        break;
      }
    }
  }
}

}  // namespace jelt::ui
