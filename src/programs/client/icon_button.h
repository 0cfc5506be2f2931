// An "_AOL_Icon": a picture the member clicks. Clicked (the left button pressed and let go
// on it), it records the click with its place on the toolbar, -1 when it is not on the
// toolbar, and tells with WM_COMMAND (its control id and BN_CLICKED in wparam, itself in
// lparam) the window it lies in, or the main window for an icon of the toolbar. A key stroke
// to it (WM_CHAR) is recorded with its place, and a toolbar icon hands it to the client.
#pragma once

#include "programs/client/aol_program.h"
#include "programs/client/client_window.h"

namespace jelt::programs::client {

class IconButton final : public ClientWindow {
 public:
  static constexpr int kNotOnToolbar = -1;

  IconButton(AolProgram& program, int toolbar_index)
      : program_(program), toolbar_index_(toolbar_index) {}

 protected:
  LRESULT OnMessage(UINT message, WPARAM wparam, LPARAM lparam) override;

 private:
  AolProgram& program_;
  int toolbar_index_;
  bool pressed_ = false;
};

}  // namespace jelt::programs::client
