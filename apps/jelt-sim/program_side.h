// The program as the lines of a world script reach it where a person would: its windows, and
// the view that answers its boxes. jelt-sim's stage runs the program in its own process; on
// Windows the program runs in a process of its own and takes the same lines there.
#pragma once

#include <functional>
#include <string>

#include "app/program_host.h"
#include "platform/form.h"
#include "ui/headless/headless_ui.h"

namespace jelt::scenario {

class ProgramSide {
 public:
  // The copies of the program that the host runs; `ui` answers their boxes, or is null where
  // a person answers them himself.
  ProgramSide(app::ProgramHost& host, ui::HeadlessUi* ui) : host_(host), ui_(ui) {}

  // Runs a piece of the program on one of its windows ("Form1"), with its end handled, when a
  // copy runs and has that window loaded. False, with the error, for a window that the
  // program does not have.
  bool OnWindow(const std::string& window, const std::function<void(platform::Form&)>& step,
                std::string& error);

  // Acts on a control of one of the program's windows, named "FORM.CONTROL" ("Form10.Command1"):
  // `act` says whether the control took the action, which is then the kind that `takes` names
  // ("a click"). False for a target of another shape, with the error left empty, and, with
  // the error, for a control that the window does not list or that does not take the action.
  using ControlAction = std::function<bool(platform::Form& window, const std::string& control)>;
  bool OnControl(const std::string& target, const std::string& takes, const ControlAction& act,
                 std::string& error);

  // The view that answers the program's boxes; null where a person answers them himself.
  ui::HeadlessUi* Ui() const { return ui_; }

 private:
  app::ProgramHost& host_;
  ui::HeadlessUi* const ui_;
};

}  // namespace jelt::scenario
