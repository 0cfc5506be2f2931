// A world script, run in virtual time. Each line of the script is a verb and its words;
// what the room and the desktop see is printed as it happens (see README.md).
#pragma once

#include <istream>
#include <optional>
#include <ostream>
#include <string>
#include <utility>

#include "sim/world.h"
#include "ui/headless_ui.h"
#include "ui/session.h"

namespace jelt::scenario {

class Scenario {
 public:
  Scenario(const sim::WorldOptions& options, std::ostream& out);

  // Runs every line; returns false (with a message on `errors`) at the first line that is
  // not understood or cannot be carried out.
  bool Run(std::istream& script, std::ostream& errors);

 private:
  bool RunLines(std::istream& script, std::ostream& errors);
  // One line of the script, the `number`th.
  bool Step(const std::string& verb, const std::string& rest, int number, std::string& error);
  // The moment that many seconds from now; nullopt, with the error, past the longest run.
  std::optional<double> Later(double seconds, std::string& error) const;
  // "file", "mkdir" and "rm" on a path.
  static bool ChangeFiles(const std::string& verb, const std::string& path);
  // Prints a line of output, after what the file record holds; what it holds is visible
  // text (ui/visible_text.h).
  void Print(const std::string& line);
  // Prints a line of output and nothing before it.
  void Write(const std::string& line);
  // Prints and empties the world's record of what the program did to files.
  void PrintFileRecord();
  // A path as the output shows it: made visible, and relative to the program directory
  // when inside it.
  std::string ShownPath(const std::string& path) const;
  std::string Relative(const std::string& visible_path) const;

  // An event of visible text, with the paths it names shown as ShownPath does.
  std::string ShownEvent(const std::string& event) const;
  std::string TagEvent(const std::string& path);
  static std::vector<std::pair<std::string, std::string>> TagFields(const std::string& text);
  // Acts on a control of one of the program's windows, named "FORM.CONTROL" ("Form10.Command1"):
  // `act` says whether the control took the action, which is then the kind that `takes` names
  // ("a click"). False, with the error, for a target of another shape (`usage` says the
  // verb's) and for a control that the window does not list or that does not take the action.
  using ControlAction = std::function<bool(platform::Form& window, const std::string& control)>;
  bool OnControl(const std::string& target, const std::string& usage, const std::string& takes,
                 const ControlAction& act, std::string& error);
  // Runs a piece of the program on one of its windows ("Form1"), with its end handled, when a
  // copy runs and has that window loaded. False, with the error, for a window that the
  // program does not have.
  bool OnWindow(const std::string& window, const std::function<void(platform::Form&)>& step,
                std::string& error);

  std::ostream& out_;
  sim::World world_;
  ui::HeadlessUi ui_{&world_.loop};
  ui::Session session_;
  // The first line put off by "at" that failed, and why.
  std::optional<std::pair<int, std::string>> later_error_;
};

}  // namespace jelt::scenario
