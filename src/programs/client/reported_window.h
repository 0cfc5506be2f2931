// A client window that another program may show, hide, minimise or restore (the welcome
// window, the File Transfer window): the client tells the world of each such change as an
// event, "[window] CAPTION shown" (hidden, minimised, restored), whether it was shown first,
// then whether it was minimised.
//
// Windows tells a window of every change to its place and state with WM_WINDOWPOSCHANGED,
// whoever made it, and sends it in the window's own thread: a ShowWindow from another
// process runs there too. The message says little about what changed (WM_SHOWWINDOW does
// not come when a window is minimised or restored, even when that shows it), so the window
// keeps the state it last knew and compares. What the client does to its own window is not
// news: the state is first taken when the creator calls Watch, after CreateWindowExA has
// shown the window; the client never shows, hides, minimises or restores these windows
// itself after that. Windows hides a window it destroys, and that is the client's own doing
// too: the client destroys these windows through Destroy, and one that is asked to close
// stops telling before its default procedure destroys it.
#pragma once

#include "programs/client/aol_program.h"
#include "programs/client/client_window.h"

namespace jelt::programs::client {

class ReportedWindow final : public ClientWindow {
 public:
  explicit ReportedWindow(AolProgram& program) : program_(program) {}

  // Takes the window's state as it is now; changes are told from then on.
  void Watch();
  // Destroys a window of the client, untold when it is a reported window; false when it
  // could not be destroyed.
  static bool Destroy(HWND window);

 protected:
  LRESULT OnMessage(UINT message, WPARAM wparam, LPARAM lparam) override;

 private:
  // Tells what changed since the state last known, and keeps the new one.
  void Report();

  AolProgram& program_;
  bool watching_ = false;
  bool visible_ = false;
  bool minimised_ = false;
};

}  // namespace jelt::programs::client
