// The "Ignore Member" check box of a member window: an "_AOL_Checkbox" that is checked while
// the client ignores the window's person. BM_SETCHECK, or a click (the left button pressed
// and let go on it), ignores him or stops ignoring him, and the client records which.
#pragma once

#include <string>

#include "programs/client/aol_program.h"
#include "programs/client/client_window.h"

namespace jelt::programs::client {

class IgnoreCheckBox final : public ClientWindow {
 public:
  IgnoreCheckBox(AolProgram& program, std::string name)
      : program_(program), name_(std::move(name)) {}

 protected:
  LRESULT OnMessage(UINT message, WPARAM wparam, LPARAM lparam) override;

 private:
  bool Checked() const { return program_.Ignoring(name_); }
  void SetChecked(bool checked);

  AolProgram& program_;
  std::string name_;  // Windows-1252
  bool pressed_ = false;
};

}  // namespace jelt::programs::client
