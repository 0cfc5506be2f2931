/*
 * Looks fonts up by face, points, bold and underline, creating a GDI font at the cache's dots per
 * inch only on a key's first request; the map owns each font for the cache's life.
 */
#include "ui/win32/font_cache.h"

#include "win32/wide_text.h"

namespace jelt::ui {

HFONT FontCache::Get(const platform::Font& font) {
  const Key key{std::string(font.face), font.points, font.bold, font.underline};
  auto found = fonts_.find(key);
  if (found == fonts_.end()) {
    // A face that cannot be widened falls back to Tahoma.
    const std::wstring face = win32::Widen(font.face).value_or(L"Tahoma");
    GdiObject<HFONT> made(CreateFontW(dpi_.FontHeight(font.points), 0, 0, 0,
                                      font.bold ? FW_BOLD : FW_NORMAL, FALSE, font.underline, FALSE,
                                      DEFAULT_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS,
                                      DEFAULT_QUALITY, DEFAULT_PITCH | FF_DONTCARE, face.c_str()));
    found = fonts_.emplace(key, std::move(made)).first;
  }
  return found->second.get();
}

}  // namespace jelt::ui
