// "Send Instant Message": the "AOL Child" that the client's instant-message link opens,
// addressed to a screen name. It holds "_AOL_Static" "To:", the addressee ("_AOL_Edit"), the
// message ("RICHCNTL") and ten "_AOL_Icon"s, the ninth of which sends.
//
// A moment after Send the client answers. The message goes and the window closes; or the
// client says in a message box that the addressee is not signed on (or that no addressee was
// named), and the window stays open; or, to a person the service never answers, nothing
// happens at all. Sent to "$IM_OFF" or "$IM_ON", the message is the
// client's own switch: the member's instant messages go off or on, a message box says so,
// and the window stays open.
#pragma once

#include <string>

#include "programs/client/aol_program.h"
#include "programs/client/client_window.h"

namespace jelt::programs::client {

class SendImWindow final : public ClientWindow {
 public:
  static constexpr LPCSTR kCaption = "Send Instant Message";
  static constexpr int kIcons = 10;
  // The Send icon's place among the icons, from 0.
  static constexpr int kSendIcon = 8;

  SendImWindow(AolProgram& program, std::string addressee)
      : program_(program), addressee_(std::move(addressee)) {}

 protected:
  LRESULT OnMessage(UINT message, WPARAM wparam, LPARAM lparam) override;

 private:
  void Build();
  // The client's answer to Send. The window may be gone afterwards.
  void Answer();

  AolProgram& program_;
  std::string addressee_;  // Windows-1252
  HWND message_ = nullptr;
};

}  // namespace jelt::programs::client
