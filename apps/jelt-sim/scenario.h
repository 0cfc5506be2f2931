// A world script, run in virtual time. Each line of the script is a verb and its words
// (verb_table.h); what the room and the desktop see is printed as it happens (see
// README.md).
#pragma once

#include <istream>
#include <ostream>
#include <string>

#include "stage.h"

namespace jelt::scenario {

class Scenario {
 public:
  Scenario(const sim::WorldOptions& options, std::ostream& out);

  // Runs every line; returns false (with a message on `errors`) at the first line that is
  // not understood or cannot be carried out.
  bool Run(std::istream& script, std::ostream& errors);

 private:
  bool RunLines(std::istream& script, std::ostream& errors);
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

  std::ostream& out_;
  Stage stage_;
};

}  // namespace jelt::scenario
