// "Edit" as Windows gives it, single-line: its text starts as the caption it was created
// with and is set, read and typed into with WM_SETTEXT, WM_GETTEXT, WM_GETTEXTLENGTH and
// WM_CHAR (a character from space up is added at the end, backspace takes the last one
// away, anything else is ignored). Setting the text leaves the window's internal caption as
// it was, so another program's GetWindowTextA does not see what the box holds.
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
  std::map<Hwnd, std::string> texts_;
};

}  // namespace jelt::sim
