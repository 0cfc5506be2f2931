// The desktop chat client as the program's chat: the room is the client's chat room window,
// read from its transcript, the member is the screen name its welcome window shows, replies
// are typed into the room's input box, and the operations are the client automation's.
#pragma once

#include <string>
#include <vector>

#include "aolwin/chat_replies.h"
#include "aolwin/client.h"
#include "chat/automated_client.h"
#include "chat/chat_ports.h"
#include "chat/transcript_reader.h"
#include "platform/controls.h"

namespace jelt::chat {

// The chat room window's transcript as the room's lines.
class TranscriptRoom final : public RoomSource {
 public:
  explicit TranscriptRoom(aolwin::Client& client) : client_(client), reader_(client) {}

  std::vector<std::string> ReadNewLines() override { return reader_.ReadNewLines(); }
  std::string OwnScreenName() override { return client_.OwnScreenName(); }

 private:
  aolwin::Client& client_;
  TranscriptReader reader_;
};

class DesktopChat final : public ChatPorts {
 public:
  // `decoration` is the main window's label that every reply line carries.
  DesktopChat(aolwin::Client& client, const platform::Label& decoration)
      : room_(client), replies_(client, decoration), operations_(client, replies_) {}

  RoomSource& Room() override { return room_; }
  platform::Replies& Replies() override { return replies_; }
  ClientOperations& Operations() override { return operations_; }

 private:
  TranscriptRoom room_;
  aolwin::ChatReplies replies_;
  AutomatedClient operations_;
};

}  // namespace jelt::chat
