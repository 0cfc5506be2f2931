/*
 * Takes a picture of a rectangle of the screen and writes it as a 24-bit BMP file. The wanted area
 * is clipped to the primary screen, copied into a bitmap through a memory DC, then read back as
 * rows and written after the two BMP headers. AreaOf and Union build the rectangles the pictures
 * are taken of.
 */
#include "screen_picture.h"

#include <cstdint>
#include <fstream>
#include <vector>

namespace jelt::programs {

bool SaveScreenPicture(const RECT& wanted, const std::string& path) {
  const RECT screen_area{0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
  RECT area{};
  // A window partly off the screen is cut at the screen's edge; an area wholly off it comes out
  // empty, so width or height is 0 and nothing is saved.
  IntersectRect(&area, &wanted, &screen_area);
  const int width = area.right - area.left;
  const int height = area.bottom - area.top;
  if (width <= 0 || height <= 0) return false;
  const HDC screen = GetDC(nullptr);
  const HDC memory = CreateCompatibleDC(screen);
  const HBITMAP bitmap = CreateCompatibleBitmap(screen, width, height);
  const HGDIOBJ previous = SelectObject(memory, bitmap);
  BitBlt(memory, 0, 0, width, height, screen, area.left, area.top, SRCCOPY);
  // The bitmap is put back out of the memory DC before GetDIBits reads it, since GetDIBits wants a
  // bitmap that no DC has selected.
  SelectObject(memory, previous);

  BITMAPINFOHEADER header{};
  header.biSize = sizeof header;
  header.biWidth = width;
  // A positive height asks for rows bottom-up, the order a BMP file stores them in.
  header.biHeight = height;
  header.biPlanes = 1;
  header.biBitCount = 24;
  header.biCompression = BI_RGB;
  // Each row is padded to a multiple of four bytes: a width of 5 gives 15 bytes, rounded up to 16.
  const int stride = (width * 3 + 3) & ~3;
  std::vector<char> pixels(static_cast<std::size_t>(stride) * static_cast<std::size_t>(height));
  const int rows = GetDIBits(memory, bitmap, 0, static_cast<UINT>(height), pixels.data(),
                             reinterpret_cast<BITMAPINFO*>(&header), DIB_RGB_COLORS);
  DeleteObject(bitmap);
  DeleteDC(memory);
  ReleaseDC(nullptr, screen);
  // GetDIBits gives the count of rows it copied; any fewer than the height counts as a failed
  // picture.
  if (rows != height) return false;

  BITMAPFILEHEADER file{};
  file.bfType = 0x4D42;
  file.bfOffBits = sizeof file + sizeof header;
  file.bfSize = file.bfOffBits + static_cast<DWORD>(pixels.size());
  std::ofstream out(path, std::ios::binary);
  out.write(reinterpret_cast<const char*>(&file), sizeof file);
  out.write(reinterpret_cast<const char*>(&header), sizeof header);
  out.write(pixels.data(), static_cast<std::streamsize>(pixels.size()));
  // The stream's state after the three writes tells whether opening and writing the file both
  // worked.
  return static_cast<bool>(out);
}

RECT AreaOf(HWND window, int margin) {
  RECT rect{};
  GetWindowRect(window, &rect);
  // GetWindowRect gives screen coordinates with the frame; a margin of 6 widens each side by 6,
  // the whole by 12.
  InflateRect(&rect, margin, margin);
  return rect;
}

RECT Union(const RECT& a, const RECT& b) {
  RECT both{};
  UnionRect(&both, &a, &b);
  return both;
}

}  // namespace jelt::programs
