// The fonts of a window's controls, made once each at the screen's dots per inch.
#pragma once

#include <windows.h>

#include <map>
#include <string>
#include <tuple>

#include "platform/form_layout.h"
#include "ui/win32/dpi.h"
#include "ui/win32/gdi_object.h"

namespace jelt::ui {

class FontCache {
 public:
  explicit FontCache(Dpi dpi) : dpi_(dpi) {}

  HFONT Get(const platform::Font& font);

 private:
  using Key = std::tuple<std::string, int, bool, bool>;
  Dpi dpi_;
  std::map<Key, GdiObject<HFONT>> fonts_;
};

}  // namespace jelt::ui
