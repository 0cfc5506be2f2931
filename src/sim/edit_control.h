// "Edit" as Windows gives it, single-line: its text starts as the caption it was created
// with and is set, read and typed into with WM_SETTEXT, WM_GETTEXT, WM_GETTEXTLENGTH and
// WM_CHAR (a character from space up goes in at the caret, backspace takes away the one
// before it, anything else is ignored). As in Windows, setting the text puts the caret at
// its start, and a box is created with the caret at the end of its caption. Setting the text
// leaves the window's internal caption as it was, so another program's GetWindowTextA does
// not see what the box holds.
#pragma once

#include <map>
#include <string>

#include "sim/window_tree.h"

namespace jelt::sim {

class Desktop;

class EditControl {
 public:
  explicit EditControl(Desktop& desktop) : desktop_(desktop) {}

  Lresult Procedure(Hwnd edit, Uint message, Wparam wparam, Lparam lparam);

 private:
  Desktop& desktop_;
  struct Box {
    std::string text;
    std::size_t caret = 0;
  };
  std::map<Hwnd, Box> boxes_;
};

}  // namespace jelt::sim
