/*
 * Runs one AIM conversation window. WM_CREATE builds the addressee box, the history and text panes
 * and the send button. A click on that button makes Send read the addressee and text, then either
 * refuse with a notice or add the line to the history.
 */
#include "programs/aim/message_window.h"

#include <memory>
#include <vector>

#include "programs/aim/oscar_button.h"
#include "programs/shared/modal_calls.h"

namespace jelt::programs::aim {

namespace {

constexpr DWORD kChild = WS_CHILD | WS_VISIBLE;

HWND Child(HWND parent, LPCSTR class_name) {
  return CreateWindowExA(0, class_name, "", kChild, 0, 0, 0, 0, parent, nullptr, nullptr, nullptr);
}

std::string TextOf(HWND window) {
  // Sized for the text plus its terminator; GetWindowTextA may copy fewer characters, and only the
  // count it returns is kept.
  std::vector<char> text(static_cast<std::size_t>(GetWindowTextLengthA(window)) + 1, '\0');
  const int length = GetWindowTextA(window, text.data(), static_cast<int>(text.size()));
  return std::string(text.data(), static_cast<std::size_t>(length < 0 ? 0 : length));
}

}  // namespace

LRESULT MessageWindow::OnMessage(UINT message, WPARAM wparam, LPARAM lparam) {
  switch (message) {
    case WM_CREATE:
      Build();
      return 0;
    case WM_COMMAND:
      // A notice that was answered tells its owner too; only the send button sends.
      if (LOWORD(wparam) == kSendId && lparam != 0) Send();
      return 0;
    default:
      return ClientWindow::OnMessage(message, wparam, lparam);
  }
}

void MessageWindow::Build() {
  // Each pane is an inner child of its own container, so the handles kept are the inner windows
  // that hold the text.
  addressee_ = Child(Child(Handle(), "_Oscar_PersistantCombo"), "Edit");
  history_ = Child(Child(Handle(), "WndAte32class"), "Ate32Class");
  text_ = Child(Child(Handle(), "WndAte32class"), "Ate32Class");
  ClientWindow::Create(std::make_unique<OscarButton>(), "_Oscar_IconBtn", "", kChild, Handle(),
                       kSendId);
}

void MessageWindow::Send() {
  const std::string to = TextOf(addressee_);
  const std::string text = TextOf(text_);
  // An empty addressee is refused the same way, so its notice begins with " is not available".
  if (to.empty() || program_.Refuses(to)) {
    program_.Tell("[aim refused] " + to);
    const std::string notice = to + " is not available to receive Instant Messages.";
    programs::ShowBox(Handle(), notice.c_str(), "Information", MB_OK | MB_ICONASTERISK);
    return;
  }
  program_.Tell("[aim] " + to + ": " + text);
  // The history grows by one line: with screen name "Ann" and text "hi" it gains "Ann: hi\r\n".
  const std::string said = TextOf(history_) + program_.ScreenName() + ": " + text + "\r\n";
  SetWindowTextA(history_, said.c_str());
  SetWindowTextA(text_, "");
  const std::string caption = to + " - Instant Message";
  SetWindowTextA(Handle(), caption.c_str());
}

}  // namespace jelt::programs::aim
