// Whose a window is. Other programs run on the same desktop and may show windows of the same
// classes and captions as the client's and AIM's (a dialog captioned "America Online", a
// window of class "AOL Child"), so a class and a caption never say whose a window is: the
// process that owns it does. Each program is known by the process of its main window, and
// the program takes, presses, closes or types into only windows of the program it drives.
#pragma once

#include <functional>
#include <vector>

#include "platform/window_system.h"

namespace jelt::aolwin {

using platform::Dword;
using platform::Hwnd;

// The process that owns a window; 0 when there is no such window.
Dword WindowProcess(platform::WindowSystem& windows, Hwnd window);

// What a walk over windows gives, walked again until two walks in a row agree. A walk asks the
// window system one step at a time (the window after this one), and another program raises,
// opens and closes its windows meanwhile: a walk can pass over a window raised past where it
// stands, or meet one twice. A window missed so would seem gone, or, missed from a list of the
// windows already there, pass later for one that came up.
std::vector<Hwnd> SteadyWalk(const std::function<std::vector<Hwnd>()>& walk);

// The first top-level window of a class that holds a child of `child_class`, as a program's
// main window does; 0 when there is none.
Hwnd FindMainWindowOf(platform::WindowSystem& windows, const char* class_name,
                      const char* child_class);

// The top-level windows of a class, and of a caption unless it is null, that belong to the
// process, top first; none when the process is 0.
std::vector<Hwnd> TopWindowsOf(platform::WindowSystem& windows, Dword process,
                               const char* class_name, const char* caption = nullptr);

// What an operation waits for from a program: a window of that program's process, of a kind,
// that was not there when the operation began. A window the member left open, one that an
// earlier operation is still closing, or one of another program is never the answer. Each
// wait for what a program brings up in answer (its boxes and notices, its menu, a send,
// message or member window) looks through one of these.
class FreshWindows {
 public:
  // Lists the program's windows of the kind as they are now; only windows of its process.
  using Lister = std::function<std::vector<Hwnd>()>;
  using Accept = std::function<bool(Hwnd)>;

  // Notes the windows that the lister gives now.
  explicit FreshWindows(Lister list);
  // The top-level windows of the process, of a class and, unless it is null, a caption.
  FreshWindows(platform::WindowSystem& windows, Dword process, const char* class_name,
               const char* caption);

  // The windows of the kind that were not there at the start, in the lister's order.
  std::vector<Hwnd> FindAll() const;
  // The first of them that `accept` takes, or the first at all without it; 0 when none is.
  Hwnd Find(const Accept& accept = nullptr) const;

 private:
  Lister list_;
  std::vector<Hwnd> before_;
};

}  // namespace jelt::aolwin
