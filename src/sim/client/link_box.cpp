/*
 * Puts a LinkBox in front of an edit control's own window procedure, which keeps every message but
 * Enter.
 */
#include "sim/client/link_box.h"

#include <memory>
#include <string>
#include <vector>

namespace jelt::sim::client {

void LinkBox::Subclass(AolProgram& program, HWND edit) {
  auto box = std::make_unique<LinkBox>(program);
  LinkBox* link_box = box.get();
  const WNDPROC edit_procedure = ClientWindow::Subclass(std::move(box), edit);
  // Only a procedure that comes back is kept.
  if (edit_procedure != nullptr) link_box->edit_procedure_ = edit_procedure;
}

LRESULT LinkBox::OnMessage(UINT message, WPARAM wparam, LPARAM lparam) {
  // Enter is swallowed here, so the edit never sees that character.
  if (message == WM_CHAR && wparam == VK_RETURN) {
    TakeLink();
    return 0;
  }
  return CallWindowProcA(edit_procedure_, Handle(), message, wparam, lparam);
}

void LinkBox::TakeLink() {
  // One more than the length, for the terminating NUL.
  std::vector<char> text(static_cast<std::size_t>(GetWindowTextLengthA(Handle())) + 1, '\0');
  const int length = GetWindowTextA(Handle(), text.data(), static_cast<int>(text.size()));
  // A negative length counts as an empty link.
  std::string link(text.data(), static_cast<std::size_t>(length < 0 ? 0 : length));
  // Only trailing spaces go: "  x  " is recorded as "link   x".
  while (!link.empty() && link.back() == ' ')
    link.pop_back();
  program_.Record("link " + link);
}

}  // namespace jelt::sim::client
