/*
 * Builds MessageBoxA's boxes as windows on the desktop and turns a pressed button into the owner's
 * answer. Show makes the box and its children, and records the owner of each box it makes;
 * Procedure, on WM_COMMAND, destroys the box and sends the button's id to that owner, and drops
 * the record when the box gets WM_NCDESTROY. Every other message goes to the desktop's default
 * procedure.
 */
#include "sim/message_boxes.h"

#include <vector>

#include "sim/desktop.h"
#include "sim/win32_api.h"

namespace jelt::sim {

namespace {

using namespace win32;

struct BoxButton {
  std::string_view caption;
  int id;
};

// The buttons of each kind of box, left to right; none for a kind Windows does not have.
std::vector<BoxButton> ButtonsOf(Uint type) {
  // Only the button bits of the type choose the kind, so MB_OK with an icon flag still gives the
  // one OK button.
  switch (type & MB_TYPEMASK) {
    case MB_OK:
      return {{"OK", IDOK}};
    case MB_OKCANCEL:
      return {{"OK", IDOK}, {"Cancel", IDCANCEL}};
    case MB_ABORTRETRYIGNORE:
      return {{"&Abort", IDABORT}, {"&Retry", IDRETRY}, {"&Ignore", IDIGNORE}};
    case MB_YESNOCANCEL:
      return {{"&Yes", IDYES}, {"&No", IDNO}, {"Cancel", IDCANCEL}};
    case MB_YESNO:
      return {{"&Yes", IDYES}, {"&No", IDNO}};
    case MB_RETRYCANCEL:
      return {{"&Retry", IDRETRY}, {"Cancel", IDCANCEL}};
    default:
      return {};
  }
}

}  // namespace

bool MessageBoxes::Show(Dword process_id, Hwnd owner, std::string_view text,
                        std::string_view caption, Uint type) {
  const std::vector<BoxButton> buttons = ButtonsOf(type);
  if (buttons.empty()) return false;
  const Hwnd box = desktop_.CreateWindow(
      {.process_id = process_id, .class_name = "#32770", .caption = caption, .owner = owner});
  // A 0 from CreateWindow means no box was made, and nothing is recorded for it.
  if (box == 0) return false;
  owners_[box] = owner;
  const auto add = [&](std::string_view cls, std::string_view caption_text, int id) {
    desktop_.CreateWindow({.process_id = process_id,
                           .class_name = cls,
                           .caption = caption_text,
                           .parent = box,
                           .id = static_cast<Wparam>(id)});
  };
  // The icon's Static is made first, so the children come in the order icon, text, then the
  // buttons left to right.
  if ((type & MB_ICONMASK) != 0) add("Static", "", 0);
  add("Static", text, 0);
  for (const BoxButton& button : buttons)
    add("Button", button.caption, button.id);
  return true;
}

Lresult MessageBoxes::Procedure(Hwnd box, Uint message, Wparam wparam, Lparam lparam) {
  switch (message) {
    case WM_COMMAND: {
      const auto owner = owners_.find(box);
      // A WM_COMMAND for a box with no recorded owner is ignored.
      if (owner == owners_.end()) return 0;
      // The owner is copied out before the box is destroyed, so the answer goes out only after the
      // box is gone.
      const Hwnd to = owner->second;
      desktop_.DestroyWindow(box);
      // An owner that was closed meanwhile gets no answer.
      if (desktop_.IsWindow(to)) {
        desktop_.SendMessageA(to, WM_COMMAND, MAKEWPARAM(LOWORD(wparam), 0),
                              static_cast<Lparam>(box));
      }
      return 0;
    }
    case WM_NCDESTROY:
      owners_.erase(box);
      return 0;
    default:
      return desktop_.DefWindowProc(box, message, wparam, lparam);
  }
}

}  // namespace jelt::sim
