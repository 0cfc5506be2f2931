// Another program on the desktop besides the client and AIM, which brings up dialogs of its
// own ("#32770", as its message boxes are), so that the program can be seen to leave them
// alone.
#pragma once

#include <string_view>

#include "sim/desktop_process.h"

namespace jelt::sim {

class OtherProgram {
 public:
  explicit OtherProgram(Desktop& desktop) : process_(desktop, "other") {}

  // A dialog with that caption and an OK button; it stays until someone closes it.
  void ShowDialog(std::string_view caption);

 private:
  DesktopProcess process_;
};

}  // namespace jelt::sim
