// Another program on the desktop besides the client and AIM. It brings up dialogs of its own
// ("#32770", as its message boxes are) and windows of any class and caption, even inside
// another program's window, as a program may place its windows: windows that read exactly
// like the client's or AIM's, so that the program can be seen to leave them alone. It keeps
// a record of what other programs did to its windows.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "sim/desktop_process.h"

namespace jelt::sim {

class OtherProgram {
 public:
  explicit OtherProgram(Desktop& desktop);

  Dword ProcessId() const { return process_.ProcessId(); }

  // A dialog with that caption and an OK button; it stays until someone closes it.
  void ShowDialog(std::string_view caption);
  // A window of that class and caption holding one control of each class given, in order,
  // each captioned as `texts` says (the rest empty): at the top level, or inside `parent`, a
  // window of another program. Returns the window; it stays until someone closes it.
  Hwnd OpenWindow(std::string_view class_name, std::string_view caption,
                  const std::vector<std::string>& controls, Hwnd parent = 0,
                  const std::vector<std::string>& texts = {});

  // What another program did to one of this program's windows: a message sent or posted to
  // it, other than one that only reads (its text, a check, a list's items, a transcript's
  // lines), as "CLASS \"CAPTION\" MESSAGE".
  struct Touch {
    Dword by = 0;
    std::string what;
  };
  const std::vector<Touch>& Touches() const { return touches_; }
  // What the process did, in order.
  std::vector<std::string> TouchesBy(Dword process_id) const;

 private:
  // Every window of the program goes through this before its own procedure.
  void Watch(Hwnd window);
  void Record(Dword by, Hwnd window, Uint message);
  void MessageLoopTurn();

  Desktop& desktop_;
  DesktopProcess process_;
  std::vector<Touch> touches_;
};

}  // namespace jelt::sim
