// Whose a window is. Other programs run on the same desktop and may show windows of the same
// classes and captions as the client's and AIM's (a dialog captioned "America Online", a
// window of class "AOL Child"), so a class and a caption never say whose a window is: the
// process that owns it does. Each program is known by the process of its main window, and
// the program takes, presses, closes or types into only windows of the program it drives.
#pragma once

#include <vector>

#include "platform/window_system.h"

namespace jelt::aolwin {

using platform::Dword;
using platform::Hwnd;

// The process that owns a window; 0 when there is no such window.
Dword WindowProcess(platform::WindowSystem& windows, Hwnd window);

// The first top-level window of a class that holds a child of `child_class`, as a program's
// main window does; 0 when there is none.
Hwnd FindMainWindowOf(platform::WindowSystem& windows, const char* class_name,
                      const char* child_class);

// The top-level windows of a class, and of a caption unless it is null, that belong to the
// process, top first; none when the process is 0.
std::vector<Hwnd> TopWindowsOf(platform::WindowSystem& windows, Dword process,
                               const char* class_name, const char* caption = nullptr);

// What an operation waits for from a program: a top-level window of that program's process,
// of a class and caption, that was not there when the operation began. A dialog the member
// left open, one that an earlier operation is still closing, or one of another program is
// never the answer.
class NewTopWindow {
 public:
  // Notes the windows of the kind that are there now.
  NewTopWindow(platform::WindowSystem& windows, Dword process, const char* class_name,
               const char* caption);

  // The first window of the kind that was not there at the start; 0 when none is.
  Hwnd Find() const;

 private:
  platform::WindowSystem& windows_;
  Dword process_;
  const char* class_name_;
  const char* caption_;
  std::vector<Hwnd> before_;
};

}  // namespace jelt::aolwin
