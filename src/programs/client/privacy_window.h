// "Privacy Preferences": the "AOL Child" whose choices decide who sees that the member is
// signed on. Its children, in order: a static, then the choices as "_AOL_Checkbox"es with
// other controls between them (C the first choice):
//
//   C       "Allow all members"          who may see the member: one of the two
//   C + 2   "Block all members"
//   C + 4   "Apply to my Buddy List"     what the choice applies to: each on its own
//   C + 7   "Apply to Instant Messages"
//   C + 14  the save icon
//
// A choice is checked by BM_SETCHECK or a click; checking one of the first group unchecks
// the other. Saving keeps the choices, tells "[privacy] saved" with the captions of the
// checked ones, and a moment later shows the client's dialog that says so and closes the
// window.
#pragma once

#include <string>

#include "programs/client/aol_program.h"
#include "programs/client/client_window.h"

namespace jelt::programs::client {

class PrivacyWindow final : public ClientWindow {
 public:
  static constexpr LPCSTR kCaption = "Privacy Preferences";
  static constexpr LPCSTR kSavedText = "Your Privacy Preferences have been saved.";

  explicit PrivacyWindow(AolProgram& program) : program_(program) {}

 protected:
  LRESULT OnMessage(UINT message, WPARAM wparam, LPARAM lparam) override;

 private:
  void Build();
  void Save();
  // The dialog, once the service has the choices; the window goes with it.
  void Saved();

  AolProgram& program_;
};

// A choice of the privacy preferences. `group` 0 is a choice of its own; choices of another
// group are one of a kind.
class PrivacyCheckBox final : public ClientWindow {
 public:
  PrivacyCheckBox(int group, bool checked) : group_(group), checked_(checked) {}

  bool Checked() const { return checked_; }

 protected:
  LRESULT OnMessage(UINT message, WPARAM wparam, LPARAM lparam) override;

 private:
  void SetChecked(bool checked);

  int group_;
  bool checked_;
  bool pressed_ = false;
};

}  // namespace jelt::programs::client
