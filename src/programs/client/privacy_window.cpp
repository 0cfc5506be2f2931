/*
 * Builds the privacy preferences window and saves its choices. Creation adds a static, the parts
 * of kParts in order, then six icons with ids from 500. A click on the last icon stores every
 * choice in the program, tells the checked captions and starts a timer, whose tick shows the saved
 * box and destroys the window. Each choice is a PrivacyCheckBox that holds its own checked state.
 */
#include "programs/client/privacy_window.h"

#include <memory>
#include <vector>

#include "programs/client/icon_button.h"
#include "programs/shared/modal_calls.h"

namespace jelt::programs::client {

namespace {

constexpr DWORD kChild = WS_CHILD | WS_VISIBLE;
constexpr WORD kFirstIconId = 500;
// With ids from 500, the save icon is 500 + 6 - 1 = 505.
constexpr int kIcons = 6;
// The last icon saves.
constexpr WORD kSaveIconId = kFirstIconId + kIcons - 1;
constexpr UINT_PTR kSavedTimer = 1;
// The service takes a moment to keep the choices.
constexpr UINT kSavedDelay_ms = 300;
constexpr LPCSTR kBoxCaption = "America Online";

// The window's children after its first static, in order: a choice has its group (0 for one
// of its own), any other control its caption.
struct Part {
  LPCSTR class_name;
  LPCSTR caption;
  int group = 0;
};
// The two choices with group 1 exclude each other; the others keep group 0 and toggle on their
// own.
constexpr Part kParts[] = {
    {"_AOL_Checkbox", "Allow all members", 1},
    {"_AOL_Static", "to see that I am online"},
    {"_AOL_Checkbox", "Block all members", 1},
    {"_AOL_Static", "Apply the choice above to:"},
    {"_AOL_Checkbox", "Apply to my Buddy List"},
    {"_AOL_Static", "Screen name:"},
    {"_AOL_Edit", ""},
    {"_AOL_Checkbox", "Apply to Instant Messages"},
    {"_AOL_Listbox", ""},
};

// Sizes the buffer from the reported length plus the terminator; a failed read gives an empty
// string.
std::string TextOf(HWND window) {
  std::vector<char> text(static_cast<std::size_t>(GetWindowTextLengthA(window)) + 1, '\0');
  const int length = GetWindowTextA(window, text.data(), static_cast<int>(text.size()));
  return std::string(text.data(), static_cast<std::size_t>(length < 0 ? 0 : length));
}

}  // namespace

LRESULT PrivacyWindow::OnMessage(UINT message, WPARAM wparam, LPARAM lparam) {
  switch (message) {
    case WM_CREATE:
      Build();
      return 0;
    case WM_COMMAND:
      // A nonzero lparam means the command came from a control, so a menu or accelerator with the
      // same id does not save.
      if (LOWORD(wparam) == kSaveIconId && lparam != 0) Save();
      return 0;
    case WM_TIMER:
      if (wparam == kSavedTimer) {
        KillTimer(Handle(), kSavedTimer);
        Saved();
      }
      return 0;
    default:
      return ClientWindow::OnMessage(message, wparam, lparam);
  }
}

void PrivacyWindow::Build() {
  CreateWindowExA(0, "_AOL_Static", "Who may see that you are online:", kChild, 0, 0, 0, 0,
                  Handle(), nullptr, nullptr, nullptr);
  for (const Part& part : kParts) {
    // Each choice starts with the state the program holds under its caption, so a reopened window
    // shows what was last saved.
    if (std::string(part.class_name) == "_AOL_Checkbox") {
      ClientWindow::Create(
          std::make_unique<PrivacyCheckBox>(part.group, program_.PrivacyChoice(part.caption)),
          part.class_name, part.caption, kChild, Handle());
    } else {
      CreateWindowExA(0, part.class_name, part.caption, kChild, 0, 0, 0, 0, Handle(), nullptr,
                      nullptr, nullptr);
    }
  }
  for (int i = 0; i < kIcons; ++i) {
    ClientWindow::Create(std::make_unique<IconButton>(program_, IconButton::kNotOnToolbar),
                         "_AOL_Icon", "", kChild, Handle(), kFirstIconId + i);
  }
}

void PrivacyWindow::Save() {
  std::string event = "[privacy] saved";
  // Children are walked in creation order, and only PrivacyCheckBox children count, so the
  // statics, edit, list and icons are skipped.
  for (HWND child = GetWindow(Handle(), GW_CHILD); child != nullptr;
       child = GetWindow(child, GW_HWNDNEXT)) {
    const PrivacyCheckBox* choice = ClientWindow::Of<PrivacyCheckBox>(child);
    if (choice == nullptr) continue;
    const std::string caption = TextOf(child);
    program_.SetPrivacyChoice(caption, choice->Checked());
    if (choice->Checked()) event += "\n\t" + caption;
  }
  program_.Tell(event);
  // The box and the window's destruction wait for this timer, so Save returns before either
  // happens.
  SetTimer(Handle(), kSavedTimer, kSavedDelay_ms, nullptr);
}

void PrivacyWindow::Saved() {
  // The box is owned by the top-level window, not by this child.
  programs::ShowBox(GetAncestor(Handle(), GA_ROOT), kSavedText, kBoxCaption,
                    MB_OK | MB_ICONASTERISK);
  DestroyWindow(Handle());  // the window's object goes with it
}

LRESULT PrivacyCheckBox::OnMessage(UINT message, WPARAM wparam, LPARAM lparam) {
  switch (message) {
    case BM_GETCHECK:
      return checked_ ? BST_CHECKED : BST_UNCHECKED;
    case BM_SETCHECK:
      SetChecked(wparam != 0);
      return 0;
    case WM_LBUTTONDOWN:
      pressed_ = true;
      return 0;
    // Only a release that follows a press on this box changes it; pressed_ is cleared either way.
    case WM_LBUTTONUP:
      // A choice that is one of a kind stays checked when clicked again.
      if (pressed_) SetChecked(group_ != 0 || !checked_);
      pressed_ = false;
      return 0;
    default:
      return ClientWindow::OnMessage(message, wparam, lparam);
  }
}

void PrivacyCheckBox::SetChecked(bool checked) {
  checked_ = checked;
  // Unchecking, or checking a group 0 choice, leaves the siblings alone.
  if (!checked || group_ == 0) return;
  for (HWND sibling = GetWindow(GetParent(Handle()), GW_CHILD); sibling != nullptr;
       sibling = GetWindow(sibling, GW_HWNDNEXT)) {
    PrivacyCheckBox* other = ClientWindow::Of<PrivacyCheckBox>(sibling);
    // Siblings are cleared through checked_ directly, not SetChecked, so no further sibling walk
    // starts.
    if (other != nullptr && other != this && other->group_ == group_) other->checked_ = false;
  }
}

}  // namespace jelt::programs::client
