// What the window toolkit does beyond holding values: modal boxes, popup menus, showing and
// placing the program's windows. The headless view answers for tests, the terminal view for
// people.
//
// A box or a menu that waits in a loop of the system's own (MessageBoxA, TrackPopupMenu)
// returns into the program's frames like any nested loop: when the program ended meanwhile,
// the view raises the end again there (EventLoop::RaiseIfEnding) rather than returning an
// answer. A view that waits on the program's loop (RunUntil) has that done by the loop.
#pragma once

#include <string>
#include <string_view>

#include "platform/form.h"
#include "platform/menu.h"

namespace jelt::platform {

struct ScreenSize {
  int width_twips = 0;
  int height_twips = 0;
};

class UiHost {
 public:
  virtual ~UiHost() = default;

  // A modal box with an OK button. Returns when it was closed; events go on meanwhile. (Not
  // named MessageBox: windows.h makes that name a macro for MessageBoxA.)
  virtual void ShowMessageBox(std::string_view text, std::string_view title) = 0;
  // A modal input box; returns the answer, or "" when it was cancelled.
  virtual std::string InputBox(std::string_view prompt, std::string_view title,
                               std::string_view default_text) = 0;
  // Pops the menu's items up at the pointer and returns once one was chosen, with its name,
  // after its action has run; or once the menu was closed with nothing chosen, with "".
  // Events go on meanwhile.
  std::string PopupMenu(const Menu& menu);

  // A form is loaded (the main window: built). From its load step on, the view follows what
  // it shows and where it stands.
  virtual void FormLoaded(Form& form) = 0;
  virtual void ShowForm(Form& form) = 0;
  virtual void HideForm(Form& form) = 0;
  virtual void MinimiseForm(Form& form) = 0;
  // Shows the form minimised, with the focus, as a window that starts minimised comes up.
  virtual void ShowFormMinimised(Form& form) = 0;
  // The form stays above other windows.
  virtual void KeepOnTop(Form& form) = 0;
  // The form follows the mouse until the button is released.
  virtual void DragForm(Form& form) = 0;

  virtual ScreenSize Screen() = 0;

 protected:
  // The view's part of PopupMenu: waits for the person's choice, handling events, and returns
  // the item chosen (one that CanBeChosen), or null when the menu was closed.
  virtual const MenuItem* ChooseFromMenu(const Menu& menu) = 0;
};

}  // namespace jelt::platform
