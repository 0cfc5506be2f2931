// The chat client as the world starts it on Windows: jelt-client.exe, from the folder of the
// test that starts it, with a message-only window of the test's own on its command line, to
// which the client speaks the protocol. The test's window takes what the client tells it;
// messages the test sends are answered before Send returns.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

#include "programs/protocol/codec.h"
#include "programs/protocol/message_kinds.h"

namespace jelt::programs {

class ClientProcess {
 public:
  ClientProcess();
  // The client is ended, if it still runs.
  ~ClientProcess();
  ClientProcess(const ClientProcess&) = delete;
  ClientProcess& operator=(const ClientProcess&) = delete;

  // Starts the client with the member signed on, and waits until it says it has started;
  // false when it could not be started or never said so.
  bool Start(const std::string& member);
  DWORD ProcessId() const { return client_.dwProcessId; }
  HWND World() const { return world_; }
  // The client's control window: a message-only window of its process.
  HWND Control() const { return control_; }

  bool Send(const protocol::Message& message);
  // What the client told the test's window since the last call.
  std::vector<protocol::Message> TakeTold();
  // The client's answer to a question: the fields of the one message it answers with.
  std::vector<std::string> Ask(protocol::Kind question);

 private:
  HWND world_ = nullptr;
  HWND control_ = nullptr;
  PROCESS_INFORMATION client_{};
};

// A window handle as a protocol field holds it.
HWND HandleFrom(const std::string& field);

}  // namespace jelt::programs
