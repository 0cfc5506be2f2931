// The chat room's input box: a "RICHCNTL" holding one line, the member's draft, and a
// selection in it (a caret where it is empty). WM_SETTEXT, WM_GETTEXT and WM_CHAR set, read and
// type into it, and EM_GETSEL and EM_SETSEL read and move the selection, as in an edit control:
// setting the text puts the caret at its start, a character typed replaces the selection and
// the caret follows it, and a backspace takes the selection, or the character before the caret,
// away. A line break set or typed into it becomes a space. Enter sends the draft: the box
// empties and the line goes to its room as the member's, unless the box is empty or the client
// does not hear the press (a fault).
#pragma once

#include <cstddef>
#include <string>

#include "programs/client/aol_program.h"
#include "programs/client/client_window.h"

namespace jelt::programs::client {

class InputBox final : public ClientWindow {
 public:
  // The text as the box holds it: one line, each line break a space.
  static std::string OneLine(const std::string& text);

  explicit InputBox(AolProgram& program) : program_(program) {}

  const std::string& Draft() const { return draft_; }
  // The selection, from its start up to (not including) its end; the caret is at its end.
  std::size_t SelectionStart() const { return selection_start_; }
  std::size_t SelectionEnd() const { return selection_end_; }
  // The member types: his draft becomes the text, the caret at its end.
  void SetDraft(const std::string& text);

 protected:
  LRESULT OnMessage(UINT message, WPARAM wparam, LPARAM lparam) override;

 private:
  void Send();
  void Type(char c);
  void Backspace();
  void Select(std::size_t from, std::size_t to);

  AolProgram& program_;
  std::string draft_;  // Windows-1252
  // The selection, from its start up to (not including) its end.
  std::size_t selection_start_ = 0;
  std::size_t selection_end_ = 0;
};

}  // namespace jelt::programs::client
