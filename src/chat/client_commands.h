// The client commands: instant messages and AIM, going idle, upchat, ghosting, the welcome
// window, the mail boxes, download status, signing off and ignoring people in the room. The work is
// done by the chat client, whichever it is (chat/client_operations.h), whose ignore events are
// answered here; the state they keep lives on the main window, in the controls named below. What
// the client has no equivalent of is answered as not available, and nothing is done.
#pragma once

#include <string>

#include "chat/client_operations.h"
#include "chat/command.h"
#include "chat/shell.h"
#include "platform/controls.h"
#include "platform/event_loop.h"
#include "platform/reply_style.h"
#include "platform/timer.h"

namespace jelt::chat {

// The main window's controls that the client commands write.
struct ClientControls {
  platform::Label& Label21;  // the message of "im" and "aim"
  platform::Label& Label18;  // the idle reason; "n/a" when not idle
  platform::Label& Label19;  // the idle minutes; "0" when not idle
  platform::Timer& Timer4;   // the idle timer
};

class ClientCommands {
 public:
  ClientCommands(platform::Replies& replies, ClientOperations& client, platform::EventLoop& loop,
                 Shell& shell, const ClientControls& controls);
  ClientCommands(const ClientCommands&) = delete;
  ClientCommands& operator=(const ClientCommands&) = delete;

  Flow InstantMessage(const CommandLine& line);
  Flow AimMessage(const CommandLine& line);
  Flow TellAimName(const CommandLine& line);
  Flow ImsOff(const CommandLine& line);
  Flow ImsOn(const CommandLine& line);
  Flow IdleOn(const CommandLine& line);
  Flow IdleOff(const CommandLine& line);
  Flow UpchatOn(const CommandLine& line);
  Flow UpchatOff(const CommandLine& line);
  Flow GhostOn(const CommandLine& line);
  Flow GhostOff(const CommandLine& line);
  Flow HideWelcome(const CommandLine& line);
  Flow ShowWelcome(const CommandLine& line);
  Flow NewMail(const CommandLine& line);
  Flow OldMail(const CommandLine& line);
  Flow SentMail(const CommandLine& line);
  Flow SignOff(const CommandLine& line);
  Flow TellDownload(const CommandLine& line);
  Flow Ignore(const CommandLine& line);
  Flow Unignore(const CommandLine& line);

  // The client's ignore events: each is answered in the room, whoever's line led to it.
  void ZubXer1_ChatIgnoreSN(const std::string& screen_name);
  void ZubXer1_ChatUnIgnoreSN(const std::string& screen_name);
  void ZubXer1_ChatIgnoreError();
  void ZubXer1_ChatUnIgnoreError();

 private:
  // Says that the service is not on this chat, when it is not: true when it was said.
  bool SaidUnavailable(ClientOperations::Service service);

  platform::Replies& replies_;
  ClientOperations& client_;
  platform::EventLoop& loop_;
  Shell& shell_;
  ClientControls controls_;
};

}  // namespace jelt::chat
