// The chat the program lives in: the room it reads, the way it answers there, and the client
// operations of its commands. The desktop client is one such chat (chat/desktop_chat.h).
#pragma once

#include "chat/client_operations.h"
#include "chat/room_source.h"
#include "platform/reply_style.h"

namespace jelt::chat {

class ChatPorts {
 public:
  virtual ~ChatPorts() = default;

  virtual RoomSource& Room() = 0;
  virtual platform::Replies& Replies() = 0;
  virtual ClientOperations& Operations() = 0;
};

}  // namespace jelt::chat
