// A member window: an "AOL Child" captioned with a person's name, opened from the people
// list, holding the "Ignore Member" check box for that person, two icons and a static.
// Closing it (WM_CLOSE) destroys it, as the default procedure does.
#pragma once

#include <string>

#include "programs/client/aol_program.h"
#include "programs/client/client_window.h"

namespace jelt::programs::client {

class MemberWindow final : public ClientWindow {
 public:
  MemberWindow(AolProgram& program, std::string name) : program_(program), name_(std::move(name)) {}

 protected:
  LRESULT OnMessage(UINT message, WPARAM wparam, LPARAM lparam) override;

 private:
  AolProgram& program_;
  std::string name_;  // Windows-1252
};

}  // namespace jelt::programs::client
