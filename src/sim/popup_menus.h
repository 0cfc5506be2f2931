// Popup menus as Windows gives them: the menus a program builds (CreatePopupMenu,
// AppendMenuA, DestroyMenu) and the "#32768" window in which TrackPopupMenu shows one. The
// window is top-level, belongs to the program that tracks the menu, and takes WM_KEYDOWN:
// the down and up arrows move the highlight through the items (round at either end; none
// is highlighted at first), Enter closes the menu and, when an item is highlighted, posts
// WM_COMMAND with its id to the owner; Escape closes it and nothing is chosen. One menu is
// tracked at a time.
//
// Menu handles are counted apart from window handles, so that building a menu does not
// move the numbers of the windows made after it.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "sim/window_tree.h"

namespace jelt::sim {

class Desktop;

using Hmenu = std::uint32_t;

class PopupMenus {
 public:
  explicit PopupMenus(Desktop& desktop) : desktop_(desktop) {}

  Hmenu Create(Dword process_id);
  bool Append(Hmenu menu, Wparam id, std::string_view text);
  bool Destroy(Hmenu menu);
  // Every menu of a program that has ended.
  void ForgetProgram(Dword process_id);
  // False for an unknown menu, or while a menu is up.
  bool Track(Dword process_id, Hmenu menu, Hwnd owner);

  Lresult Procedure(Hwnd window, Uint message, Wparam wparam, Lparam lparam);

 private:
  struct Item {
    Wparam id;
    std::string text;
  };
  struct Menu {
    Dword process_id;
    std::vector<Item> items;
  };
  struct Tracked {
    Hwnd window = 0;
    Hwnd owner = 0;
    std::vector<Item> items;
    int highlighted = -1;
  };

  void Close(std::optional<Wparam> chosen);

  Desktop& desktop_;
  std::map<Hmenu, Menu> menus_;
  Hmenu next_menu_ = 0x00200010;
  Tracked tracked_;
};

}  // namespace jelt::sim
