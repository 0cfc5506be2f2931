/*
 * Keeps no check state of its own: every read and change goes through the client's ignore list for
 * the box's person, so the box and the client cannot disagree.
 */
#include "programs/client/ignore_check_box.h"

namespace jelt::programs::client {

LRESULT IgnoreCheckBox::OnMessage(UINT message, WPARAM wparam, LPARAM lparam) {
  switch (message) {
    case BM_GETCHECK:
      return Checked() ? BST_CHECKED : BST_UNCHECKED;
    case BM_SETCHECK:
      // Any nonzero wparam checks the box, so BST_INDETERMINATE ignores the person too.
      SetChecked(wparam != 0);
      return 0;
    case WM_LBUTTONDOWN:
      pressed_ = true;
      return 0;
    case WM_LBUTTONUP:
      if (pressed_) SetChecked(!Checked());
      pressed_ = false;
      return 0;
    default:
      return ClientWindow::OnMessage(message, wparam, lparam);
  }
}

void IgnoreCheckBox::SetChecked(bool checked) {
  // Setting the state it already has changes and records nothing, so a repeated BM_SETCHECK leaves
  // no second entry.
  if (checked == Checked()) return;
  program_.SetIgnoring(name_, checked);
  program_.Record((checked ? "ignore " : "unignore ") + name_);
}

}  // namespace jelt::programs::client
