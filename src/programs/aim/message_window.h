// "AIM_IMessage", one conversation: the addressee ("_Oscar_PersistantCombo" > "Edit"), the
// conversation so far ("WndAte32class" > "Ate32Class"), the message being written (the next
// "WndAte32class" > "Ate32Class") and the send button ("_Oscar_IconBtn"). A new window is
// captioned "Instant Message"; once a message went, "NAME - Instant Message".
//
// Send either sends the message (the text box empties, the window stays open for the
// conversation) or, for a person AIM cannot reach, brings up its "Information" notice.
#pragma once

#include <string>

#include "programs/aim/aim_program.h"
#include "programs/client/client_window.h"

namespace jelt::programs::aim {

class MessageWindow final : public client::ClientWindow {
 public:
  static constexpr LPCSTR kNewCaption = "Instant Message";
  static constexpr WORD kSendId = 200;

  explicit MessageWindow(AimProgram& program) : program_(program) {}

 protected:
  LRESULT OnMessage(UINT message, WPARAM wparam, LPARAM lparam) override;

 private:
  void Build();
  void Send();

  AimProgram& program_;
  HWND addressee_ = nullptr;
  HWND history_ = nullptr;
  HWND text_ = nullptr;
};

}  // namespace jelt::programs::aim
