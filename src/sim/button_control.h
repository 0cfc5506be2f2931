// "Button" as Windows gives it: a push button. Pressed and let go, by the space bar or the
// left mouse button, it tells its parent with WM_COMMAND: its control id and BN_CLICKED in
// wparam, itself in lparam. Letting go of a button that was not pressed does nothing.
// BM_CLICK presses and lets go at once.
#pragma once

#include <set>

#include "sim/window_tree.h"

namespace jelt::sim {

class Desktop;

class ButtonControl {
 public:
  explicit ButtonControl(Desktop& desktop) : desktop_(desktop) {}

  Lresult Procedure(Hwnd button, Uint message, Wparam wparam, Lparam lparam);

 private:
  void Click(Hwnd button);

  Desktop& desktop_;
  std::set<Hwnd> pressed_;
};

}  // namespace jelt::sim
