// One of the world's programs as the world starts it on Windows: its .exe (jelt-client.exe,
// jelt-other.exe), from the folder of the test that starts it, with a message-only window of
// the test's own on its command line, to which the program speaks the protocol. The test's
// window takes what the program tells it; messages the test sends are answered before Send
// returns.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

#include "programs/protocol/codec.h"
#include "programs/protocol/message_kinds.h"

namespace jelt::programs {

class ProgramProcess {
 public:
  // The program of that .exe, whose control window is of that class.
  ProgramProcess(std::string exe_name, std::string control_class);
  // The program is ended, if it still runs.
  ~ProgramProcess();
  ProgramProcess(const ProgramProcess&) = delete;
  ProgramProcess& operator=(const ProgramProcess&) = delete;

  // Starts the program with the name signed on, and waits until it says it has started;
  // false when it could not be started or never said so.
  bool Start(const std::string& name);
  DWORD ProcessId() const { return program_.dwProcessId; }
  HWND World() const { return world_; }
  // The program's control window: a message-only window of its process.
  HWND Control() const { return control_; }

  bool Send(const protocol::Message& message);
  // What the program told the test's window since the last call.
  std::vector<protocol::Message> TakeTold();
  // The program's answer to a question: the fields of the one message it answers with.
  std::vector<std::string> Ask(const protocol::Message& question);
  std::vector<std::string> Ask(protocol::Kind question) { return Ask({question, {}}); }

 private:
  std::string exe_name_;
  std::string control_class_;
  HWND world_ = nullptr;
  HWND control_ = nullptr;
  PROCESS_INFORMATION program_{};
  std::vector<protocol::Message> told_;
};

// The client, as the tests start it.
class ClientProcess : public ProgramProcess {
 public:
  ClientProcess() : ProgramProcess("jelt-client.exe", "Jelt Client Control") {}
};

// The window's process.
DWORD ProcessOf(HWND window);

// A window handle as a protocol field holds it.
HWND HandleFrom(const std::string& field);

}  // namespace jelt::programs
