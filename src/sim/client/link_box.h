// The link box of the main window's toolbar: Windows' own "Edit", subclassed so that Enter
// takes the link typed into it (without the spaces at its end) and the client records it.
// Everything else the box leaves to the "Edit" it is.
#pragma once

#include "sim/client/aol_program.h"
#include "sim/client/client_window.h"

namespace jelt::sim::client {

class LinkBox final : public ClientWindow {
 public:
  // Makes the edit control a link box.
  static void Subclass(AolProgram& program, HWND edit);

  explicit LinkBox(AolProgram& program) : program_(program) {}

 protected:
  LRESULT OnMessage(UINT message, WPARAM wparam, LPARAM lparam) override;

 private:
  void TakeLink();

  AolProgram& program_;
  WNDPROC edit_procedure_ = nullptr;
};

}  // namespace jelt::sim::client
