/*
 * Builds a Send Instant Message window and answers a send after a short delay. Creation adds the
 * "To:" static, an edit holding the addressee, the message control and the icons. The send icon's
 * command starts a timer, and its tick picks the answer from the addressee: a switch of IM
 * acceptance, silence, a refusal box, or a told message and the window's destruction.
 */
#include "programs/client/send_im_window.h"

#include <memory>
#include <vector>

#include "programs/client/icon_button.h"
#include "programs/shared/modal_calls.h"

namespace jelt::programs::client {

namespace {

constexpr DWORD kChild = WS_CHILD | WS_VISIBLE;
constexpr WORD kFirstIconId = 300;
constexpr UINT_PTR kAnswerTimer = 1;
// The service takes a moment to answer a message.
constexpr UINT kAnswerDelay_ms = 300;
constexpr LPCSTR kBoxCaption = "America Online";

std::string TextOf(HWND window) {
  std::vector<char> text(static_cast<std::size_t>(GetWindowTextLengthA(window)) + 1, '\0');
  const int length = GetWindowTextA(window, text.data(), static_cast<int>(text.size()));
  return std::string(text.data(), static_cast<std::size_t>(length < 0 ? 0 : length));
}

}  // namespace

LRESULT SendImWindow::OnMessage(UINT message, WPARAM wparam, LPARAM lparam) {
  switch (message) {
    case WM_CREATE:
      Build();
      return 0;
    case WM_COMMAND:
      // Only a command from a control counts, and the answer waits for the timer; clicks before it
      // fires reset the same timer.
      if (LOWORD(wparam) == kFirstIconId + kSendIcon && lparam != 0) {
        SetTimer(Handle(), kAnswerTimer, kAnswerDelay_ms, nullptr);
      }
      return 0;
    case WM_TIMER:
      if (wparam == kAnswerTimer) {
        KillTimer(Handle(), kAnswerTimer);
        Answer();
      }
      return 0;
    default:
      return ClientWindow::OnMessage(message, wparam, lparam);
  }
}

void SendImWindow::Build() {
  CreateWindowExA(0, "_AOL_Static", "To:", kChild, 0, 0, 0, 0, Handle(), nullptr, nullptr, nullptr);
  CreateWindowExA(0, "_AOL_Edit", addressee_.c_str(), kChild, 0, 0, 0, 0, Handle(), nullptr,
                  nullptr, nullptr);
  // The message control is kept so Answer can read its text; the answer always uses the addressee
  // given at construction, not the edit's text.
  message_ =
      CreateWindowExA(0, "RICHCNTL", "", kChild, 0, 0, 0, 0, Handle(), nullptr, nullptr, nullptr);
  for (int i = 0; i < kIcons; ++i) {
    ClientWindow::Create(std::make_unique<IconButton>(program_, IconButton::kNotOnToolbar),
                         "_AOL_Icon", "", kChild, Handle(), kFirstIconId + i);
  }
}

void SendImWindow::Answer() {
  const HWND main = GetAncestor(Handle(), GA_ROOT);
  const std::string to = LowerName(addressee_);
  // These two addresses switch acceptance of instant messages instead of sending one, and the
  // window stays open.
  if (to == "$im_off" || to == "$im_on") {
    const bool on = to == "$im_on";
    program_.SetTakesIms(on);
    program_.Tell(on ? "[ims] on" : "[ims] off");
    programs::ShowBox(
        main,
        on ? "You are now accepting Instant Messages." : "You are now ignoring Instant Messages.",
        kBoxCaption, MB_OK | MB_ICONASTERISK);
    return;
  }
  // An unanswered addressee gets no event and no box, and the window stays open.
  if (program_.Unanswered(addressee_)) return;
  // An empty or offline addressee is told as refused and keeps its window.
  if (addressee_.empty() || program_.Offline(addressee_)) {
    program_.Tell("[im refused] " + addressee_);
    const std::string text = addressee_.empty() ? std::string("Please enter a screen name.")
                                                : addressee_ + " is not currently signed on.";
    programs::ShowBox(main, text.c_str(), kBoxCaption, MB_OK | MB_ICONEXCLAMATION);
    return;
  }
  program_.Tell("[im] " + addressee_ + ": " + TextOf(message_));
  DestroyWindow(Handle());  // the window's object goes with it
}

}  // namespace jelt::programs::client
