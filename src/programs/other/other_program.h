// A program of no particular kind on the desktop, beside the chat client and AIM. It brings
// up dialogs of its own ("#32770", as its message boxes are) and windows of any class and
// caption, even inside another program's window, as a program may place its windows: windows
// that read exactly like the client's or AIM's, so that the program under test can be seen
// to leave them alone. Its windows answer as the default window procedure does.
//
// Text inside the program is Windows-1252.
#pragma once

#include <set>
#include <string>
#include <vector>

#include "programs/other/win32.h"

namespace jelt::programs::other {

class OtherProgram {
 public:
  OtherProgram() = default;
  OtherProgram(const OtherProgram&) = delete;
  OtherProgram& operator=(const OtherProgram&) = delete;

  // One turn of the message loop: every message waiting is dispatched.
  void MessageLoopTurn();

  // A dialog with that caption and an OK button; it stays until someone closes it. Whoever
  // asked for it is not kept waiting for its answer.
  void ShowDialog(const std::string& caption);

  // A control of a window the program opens: its class and its caption.
  struct Control {
    std::string class_name;
    std::string text;
  };
  // A window of that class and caption holding the controls, in order: at the top level, or
  // inside `parent`, a window of another program, on top of its other children. Returns the
  // window, or none when the window system would not make it; it stays until someone closes
  // it.
  HWND OpenWindow(const std::string& class_name, const std::string& caption,
                  const std::vector<Control>& controls, HWND parent);

 private:
  // Registers the class for this program once; a class the program has already registered
  // stays as it is.
  void Register(const std::string& class_name);

  std::set<std::string> registered_;
};

}  // namespace jelt::programs::other
