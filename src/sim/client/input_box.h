// The chat room's input box: a "RICHCNTL" holding one line, the member's draft. WM_SETTEXT,
// WM_GETTEXT and WM_CHAR set, read and type into it; a line break set or typed into it
// becomes a space. Enter sends the draft: the box empties and the line goes to its room as
// the member's, unless the box is empty or the client does not hear the press (a fault).
#pragma once

#include <string>

#include "sim/client/aol_program.h"
#include "sim/client/client_window.h"

namespace jelt::sim::client {

class InputBox final : public ClientWindow {
 public:
  // The text as the box holds it: one line, each line break a space.
  static std::string OneLine(const std::string& text);

  explicit InputBox(AolProgram& program) : program_(program) {}

  const std::string& Draft() const { return draft_; }
  // The member types: his draft becomes the text.
  void SetDraft(const std::string& text) { draft_ = OneLine(text); }

 protected:
  LRESULT OnMessage(UINT message, WPARAM wparam, LPARAM lparam) override;

 private:
  void Send();

  AolProgram& program_;
  std::string draft_;  // Windows-1252
};

}  // namespace jelt::sim::client
