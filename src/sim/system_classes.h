// Windows' own window classes, which every program on the simulated desktop may create
// windows of: "Button", "Edit" and "Static" controls, the "MDIClient" that holds a
// program's client windows, "#32770" message boxes and "#32768" popup menus. "Static" and
// "MDIClient" do no more than the default window procedure does.
#pragma once

#include "sim/button_control.h"
#include "sim/edit_control.h"
#include "sim/message_boxes.h"
#include "sim/popup_menus.h"
#include "sim/window_classes.h"

namespace jelt::sim {

class Desktop;

struct SystemClasses {
  explicit SystemClasses(Desktop& desktop)
      : button(desktop), edit(desktop), message_boxes(desktop), popup_menus(desktop) {}
  SystemClasses(const SystemClasses&) = delete;
  SystemClasses& operator=(const SystemClasses&) = delete;

  // Registers each class with the procedure that serves it.
  void Register(WindowClasses& classes, Desktop& desktop);

  ButtonControl button;
  EditControl edit;
  MessageBoxes message_boxes;
  PopupMenus popup_menus;
};

}  // namespace jelt::sim
