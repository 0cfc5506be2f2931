#include "sim/system_classes.h"

#include "sim/desktop.h"

namespace jelt::sim {

// Registers the six system classes. Button, Edit, #32770 and #32768 forward each message to the
// Procedure of the matching member, and Static and MDIClient go to the desktop's default
// procedure. Both the members and the desktop are captured by reference, so this struct and the
// desktop must outlive the registrations.
void SystemClasses::Register(WindowClasses& classes, Desktop& desktop) {
  const auto serve = [](auto& control) {
    return [&control](Hwnd w, Uint m, Wparam wp, Lparam lp) {
      return control.Procedure(w, m, wp, lp);
    };
  };
  const auto by_default = [&desktop](Hwnd w, Uint m, Wparam wp, Lparam lp) {
    return desktop.DefWindowProc(w, m, wp, lp);
  };
  classes.RegisterSystem("Button", serve(button));
  classes.RegisterSystem("Edit", serve(edit));
  classes.RegisterSystem("Static", by_default);
  classes.RegisterSystem("MDIClient", by_default);
  classes.RegisterSystem("#32770", serve(message_boxes));
  classes.RegisterSystem("#32768", serve(popup_menus));
}

}  // namespace jelt::sim
