// "#32770" message boxes, as MessageBoxA shows them: a top-level window of the calling
// program with the caption, owned by the window the program named; inside it a "Static" for
// the icon (when the box has one), a "Static" with the text, and a "Button" for each of its
// buttons, whose control id is what pressing it answers (IDOK, IDCANCEL, ...).
//
// The simulated desktop cannot make the caller wait for the answer (see MessageBoxA in
// win32_api.h): a pressed button closes the box and the answer goes to the owner as
// WM_COMMAND, the button's id in the low word of wparam and the box in lparam.
#pragma once

#include <map>
#include <string_view>

#include "sim/window_tree.h"

namespace jelt::sim {

class Desktop;

class MessageBoxes {
 public:
  explicit MessageBoxes(Desktop& desktop) : desktop_(desktop) {}

  // `type` is MessageBoxA's: its buttons and its icon. False for buttons it does not know,
  // or when the program is not running.
  bool Show(Dword process_id, Hwnd owner, std::string_view text, std::string_view caption,
            Uint type);
  Lresult Procedure(Hwnd box, Uint message, Wparam wparam, Lparam lparam);

 private:
  Desktop& desktop_;
  std::map<Hwnd, Hwnd> owners_;  // by box
};

}  // namespace jelt::sim
