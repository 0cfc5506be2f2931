// One of the programs a world runs on Windows, from the world's side: the program's .exe (the
// client, AIM, the other program, or jelt.exe itself), from the folder of the world's own
// .exe unless another path is given, started with a message-only window of the world's on
// its command line, to which the program speaks the protocol (programs/protocol). The
// world's window keeps what the program tells it, or hands it to a listener as it comes;
// messages the world sends are answered before Send returns.
#pragma once

#include <windows.h>

#include <functional>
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
  bool Start(const std::string& name) { return Launch(WorldArgument() + " " + name); }
  // Starts the program with that command line after its own path, from `exe_path` when one is
  // given, in `directory` when one is given; waits as Start does.
  bool Launch(const std::string& arguments, const std::string& exe_path = "",
              const std::string& directory = "");
  // Ends the program's process, if it runs, and waits until it is gone.
  void End();
  // The world's window as the command line names it: its handle in decimal.
  std::string WorldArgument() const;

  DWORD ProcessId() const { return program_.dwProcessId; }
  HWND World() const { return world_; }
  // The program's control window: a message-only window of its process. A program that
  // started a new copy of itself hands it on when the new copy says it has started.
  HWND Control() const { return control_; }

  bool Send(const protocol::Message& message);
  // What the program told the world's window since the last call, when no listener takes it.
  std::vector<protocol::Message> TakeTold();
  // The program's answer to a question: the fields of the one message it answers with.
  std::vector<std::string> Ask(const protocol::Message& question);
  std::vector<std::string> Ask(protocol::Kind question) { return Ask({question, {}}); }

  // Takes each message the program tells, as it comes, with the window that sent it; the
  // answers to questions are still kept for Ask.
  std::function<void(HWND from, const protocol::Message& message)> on_told;

 private:
  static LRESULT CALLBACK WorldProc(HWND window, UINT message, WPARAM wparam, LPARAM lparam);
  void Told(HWND from, protocol::Message message);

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

// Runs the calling thread's messages until `done` says so or the seconds are up; says which.
bool PumpUntil(const std::function<bool()>& done, double seconds);

// The full path of a file in the folder of the running .exe.
std::string ExeBeside(const std::string& name);

// The window's process.
DWORD ProcessOf(HWND window);

// A window handle as a protocol field holds it.
HWND HandleFrom(const std::string& field);

}  // namespace jelt::programs
