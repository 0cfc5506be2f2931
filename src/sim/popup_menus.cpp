/*
 * Keeps the menus programs build and shows one at a time in a "#32768" window. Create, Append and
 * Destroy change the stored menus; Track copies a menu's items into tracked_, so later changes to
 * that menu do not reach the one shown. Procedure moves the highlight on key presses, and Close
 * ends the tracking and posts the choice.
 */
#include "sim/popup_menus.h"

#include "sim/desktop.h"
#include "sim/win32_api.h"

namespace jelt::sim {

using namespace win32;

Hmenu PopupMenus::Create(Dword process_id) {
  const Hmenu menu = next_menu_;
  // Handles step by two from 0x00200010 and none is reused.
  next_menu_ += 2;
  menus_[menu] = Menu{process_id, {}};
  return menu;
}

bool PopupMenus::Append(Hmenu menu, Wparam id, std::string_view text) {
  const auto it = menus_.find(menu);
  if (it == menus_.end()) return false;
  it->second.items.push_back({id, std::string(text)});
  return true;
}

bool PopupMenus::Destroy(Hmenu menu) {
  return menus_.erase(menu) != 0;
}

void PopupMenus::ForgetProgram(Dword process_id) {
  std::erase_if(menus_, [&](const auto& entry) { return entry.second.process_id == process_id; });
}

bool PopupMenus::Track(Dword process_id, Hmenu menu, Hwnd owner) {
  const auto it = menus_.find(menu);
  // A tracked window that no longer exists does not stop a new Track.
  if (it == menus_.end() || desktop_.IsWindow(tracked_.window)) return false;
  const Hwnd window = desktop_.CreateWindow(
      {.process_id = process_id, .class_name = "#32768", .caption = "", .owner = owner});
  if (window == 0) return false;
  tracked_ = Tracked{window, owner, it->second.items, -1};
  return true;
}

Lresult PopupMenus::Procedure(Hwnd window, Uint message, Wparam wparam, Lparam lparam) {
  if (message != WM_KEYDOWN || window != tracked_.window) {
    return desktop_.DefWindowProc(window, message, wparam, lparam);
  }
  const int count = static_cast<int>(tracked_.items.size());
  int& highlighted = tracked_.highlighted;
  if (wparam == VK_DOWN && count > 0) {
    // With three items, Down from none highlighted (-1) goes to 0, and Down from 2 goes back to 0.
    highlighted = (highlighted + 1) % count;
  } else if (wparam == VK_UP && count > 0) {
    // Up from none highlighted, or from the first item, goes to the last.
    highlighted = highlighted <= 0 ? count - 1 : highlighted - 1;
  } else if (wparam == VK_RETURN) {
    // Enter with nothing highlighted closes the menu without a choice, the same as Escape.
    Close(highlighted < 0
              ? std::nullopt
              : std::optional(tracked_.items[static_cast<std::size_t>(highlighted)].id));
  } else if (wparam == VK_ESCAPE) {
    Close(std::nullopt);
  }
  return 0;
}

void PopupMenus::Close(std::optional<Wparam> chosen) {
  // The tracking is copied and cleared first, so it has ended before the window is destroyed or
  // the choice posted.
  const Tracked closing = tracked_;
  tracked_ = Tracked{};
  desktop_.DestroyWindow(closing.window);
  // The choice is posted rather than sent, so the owner gets it on a later turn of its message
  // loop.
  if (chosen) desktop_.PostMessageA(closing.owner, WM_COMMAND, MAKEWPARAM(LOWORD(*chosen), 0), 0);
}

}  // namespace jelt::sim
