#include "ui/win32/popup_menu.h"

#include <vector>

#include "win32/wide_text.h"

namespace jelt::ui {

namespace {

// Fills a menu with the items, numbering those that can be chosen from 1 by their names.
void Fill(HMENU menu, const std::vector<platform::MenuItem>& items,
          std::vector<std::string>& names) {
  for (const platform::MenuItem& item : items) {
    if (item.IsSeparator()) {
      AppendMenuW(menu, MF_SEPARATOR, 0, nullptr);
      continue;
    }
    const std::wstring caption = win32::Widen(item.caption).value_or(L"?");
    const UINT state =
        (item.enabled ? MF_ENABLED : MF_GRAYED) | (item.checked ? MF_CHECKED : MF_UNCHECKED);
    if (item.HasSubmenu()) {
      const HMENU submenu = CreatePopupMenu();
      Fill(submenu, item.items, names);
      AppendMenuW(menu, MF_POPUP | state, reinterpret_cast<UINT_PTR>(submenu), caption.c_str());
    } else {
      names.push_back(item.name);
      AppendMenuW(menu, MF_STRING | state, names.size(), caption.c_str());
    }
  }
}

}  // namespace

std::optional<std::string> TrackMenu(HWND owner, const platform::MenuItem& top) {
  std::vector<std::string> names;
  const HMENU menu = CreatePopupMenu();
  Fill(menu, top.items, names);
  POINT pointer{};
  GetCursorPos(&pointer);
  // The menu closes when the person clicks elsewhere only if its owner is in front.
  SetForegroundWindow(owner);
  const UINT chosen = static_cast<UINT>(
      TrackPopupMenu(menu, TPM_RETURNCMD | TPM_RIGHTBUTTON | TPM_LEFTALIGN | TPM_TOPALIGN,
                     pointer.x, pointer.y, 0, owner, nullptr));
  PostMessageW(owner, WM_NULL, 0, 0);
  DestroyMenu(menu);
  if (chosen == 0 || chosen > names.size()) return std::nullopt;
  return names[chosen - 1];
}

}  // namespace jelt::ui
