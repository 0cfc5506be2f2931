// The link box of the main window's toolbar: Windows' own "Edit", subclassed so that Enter
// takes the link typed into it (without the spaces at its end): the client records it and,
// a moment later, opens what it stands for, unless the world has it ignore links (client_faults.h).
// Everything else the box leaves to the "Edit" it is.
#pragma once

#include <deque>
#include <string>

#include "programs/client/aol_program.h"
#include "programs/client/client_window.h"

namespace jelt::programs::client {

class LinkBox final : public ClientWindow {
 public:
  // Makes the edit control a link box.
  static void Subclass(AolProgram& program, HWND edit);

  explicit LinkBox(AolProgram& program) : program_(program) {}

 protected:
  LRESULT OnMessage(UINT message, WPARAM wparam, LPARAM lparam) override;

 private:
  void TakeLink();
  void OpenTakenLinks();

  AolProgram& program_;
  WNDPROC edit_procedure_ = nullptr;
  std::deque<std::string> taken_;  // Windows-1252, oldest first
};

}  // namespace jelt::programs::client
