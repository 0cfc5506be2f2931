/*
 * Paints the main window's picture in one pass. It fills the panel and frames it twice. It shades
 * a title strip at the row named "Label5" and writes the name on it, bold and then plain. It puts
 * words against the rectangles of other named rows, frames the play list and draws a rule under
 * it. Every place comes from RowRect, so moving a label in the layout moves its words too. A row
 * the layout lacks gives an empty rectangle, and words placed against it start from zero.
 */
#include "ui/win32/main_window_picture.h"

#include "platform/palette.h"
#include "ui/win32/gdi_object.h"

namespace jelt::ui {

namespace {

using namespace platform::palette;

// Each call makes its own brush, and GdiObject deletes it on return.
void Fill(HDC dc, const RECT& rect, platform::Rgb colour) {
  const GdiObject<HBRUSH> brush(CreateSolidBrush(ToColorRef(colour)));
  FillRect(dc, &rect, brush.get());
}

void Outline(HDC dc, const RECT& rect, platform::Rgb colour) {
  const GdiObject<HBRUSH> brush(CreateSolidBrush(ToColorRef(colour)));
  FrameRect(dc, &rect, brush.get());
}

// A colour between two, `part` of the way from the first to the second, in 256ths.
platform::Rgb Blend(platform::Rgb from, platform::Rgb to, int part) {
  // Each of the three low bytes is mixed on its own and the top byte stays zero: with part 128, a
  // byte of 0 towards 200 gives 0 + 200 * 128 / 256 = 100.
  platform::Rgb blended = 0;
  for (int shift = 0; shift <= 16; shift += 8) {
    const int a = static_cast<int>((from >> shift) & 0xFF);
    const int b = static_cast<int>((to >> shift) & 0xFF);
    blended |= static_cast<platform::Rgb>(a + (b - a) * part / 256) << shift;
  }
  return blended;
}

// Lighter at the top, as if lit from above.
void Strip(HDC dc, const RECT& rect) {
  // One line per pixel row, from the first colour at the top to kStrip at the bottom; a height of
  // 3 gives parts 0, 128 and 256.
  const int height = rect.bottom - rect.top;
  for (int y = 0; y < height; ++y) {
    const RECT line{rect.left, rect.top + y, rect.right, rect.top + y + 1};
    Fill(dc, line, Blend(0x3A5078, kStrip, height > 1 ? y * 256 / (height - 1) : 256));
  }
  // The edge line lies just below the rectangle, since a RECT's bottom is not part of it.
  Fill(dc, {rect.left, rect.bottom, rect.right, rect.bottom + 1}, kEdge);
}

void Words(HDC dc, const wchar_t* text, RECT rect, platform::Rgb colour, UINT align) {
  SetTextColor(dc, ToColorRef(colour));
  DrawTextW(dc, text, -1, &rect, align | DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX);
}

RECT RowRect(const platform::FormLayout& layout, const Dpi& dpi, const char* name) {
  const platform::ControlLayout* row = layout.Find(name);
  // An empty rectangle, so a missing row draws nothing there.
  if (row == nullptr) return {};
  return dpi.Pixels(row->left, row->top, row->width, row->height);
}

}  // namespace

void PaintMainWindowPicture(HDC dc, const RECT& client, const platform::FormLayout& layout,
                            const Dpi& dpi, FontCache& fonts) {
  Fill(dc, client, kPanel);
  // The frame: a light outer line, a dark one inside it.
  Outline(dc, client, 0x5A7AAA);
  RECT inner = client;
  InflateRect(&inner, -1, -1);
  Outline(dc, inner, 0x0A0F18);

  const RECT strip = RowRect(layout, dpi, "Label5");
  Strip(dc, strip);
  SetBkMode(dc, TRANSPARENT);
  const int indent = dpi.PixelsX(90);
  RECT title = strip;
  title.left += indent;
  {
    const Selected font(dc, fonts.Get({.bold = true}));
    Words(dc, L"jelt", title, kAccent, DT_LEFT);
    SIZE size{};
    // Measured with the bold font still selected and with the trailing space, so the plain text
    // starts one bold space after the name.
    GetTextExtentPoint32W(dc, L"jelt ", 5, &size);
    title.left += size.cx;
  }
  // Selected after the bold one's scope has restored the old font, and kept to the end, so all
  // later words are plain.
  const Selected font(dc, fonts.Get({}));
  Words(dc, L"mp\u00b3\u00b7\u00b2", title, kBase, DT_LEFT);

  // The words that name what the labels beside them show.
  const RECT song = RowRect(layout, dpi, "Label4");
  // The words fill the room from the title's indent to the label's left edge.
  Words(dc, L"mp3:", {strip.left + indent, song.top, song.left, song.bottom}, kBase, DT_LEFT);
  const RECT elapsed = RowRect(layout, dpi, "Label2");
  const RECT length = RowRect(layout, dpi, "Label3");
  Words(dc, L"time:", {strip.left + indent, elapsed.top, elapsed.left, elapsed.bottom}, kBase,
        DT_LEFT);
  // The slash is centred in the gap between the elapsed and length labels.
  Words(dc, L"/", {elapsed.right, elapsed.top, length.left, elapsed.bottom}, kBase, DT_CENTER);
  const RECT played = RowRect(layout, dpi, "Label17");
  Words(dc, L"played:", {length.right, played.top, played.left, played.bottom}, kBase, DT_RIGHT);

  // A frame around the play list, and a rule between it and the row under it.
  RECT list = RowRect(layout, dpi, "List4");
  // Grown by a pixel so the frame lies just outside the list's own edge.
  InflateRect(&list, 1, 1);
  Outline(dc, list, kEdge);
  const RECT modes = RowRect(layout, dpi, "modes");
  // Halfway between the framed list and the mode row: 200 and 210 give 205.
  const int rule = (list.bottom + modes.top) / 2;
  Fill(dc, {list.left, rule, list.right, rule + 1}, kEdge);
}

}  // namespace jelt::ui
