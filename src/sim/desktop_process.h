// A program's process on the simulated desktop, as the world starts and runs it: the
// program's code runs through Run, as this process, so that the Win32 calls it makes
// (win32_api.h) are its own. The process ends when this object goes, every window of it with
// it.
#pragma once

#include <functional>
#include <string>
#include <utility>

#include "sim/desktop.h"
#include "sim/win32_api.h"

namespace jelt::sim {

class DesktopProcess {
 public:
  DesktopProcess(Desktop& desktop, std::string name)
      : desktop_(desktop), process_id_(desktop.StartProcess(std::move(name))) {}
  ~DesktopProcess() { End(); }
  DesktopProcess(const DesktopProcess&) = delete;
  DesktopProcess& operator=(const DesktopProcess&) = delete;

  Dword ProcessId() const { return process_id_; }
  bool Running() const { return desktop_.ProcessAlive(process_id_); }

  // Runs a piece of the program's code as this process.
  template <typename Code>
  decltype(auto) Run(Code&& code) {
    win32::ProcessScope as(desktop_, process_id_);
    return std::forward<Code>(code)();
  }
  // The program's message loop: one turn takes the messages waiting for it (see
  // message_queues.h). Without one, each message goes to its window in order.
  void SetMessageLoop(std::function<void()> turn) {
    desktop_.SetMessageLoop(process_id_, [this, turn = std::move(turn)] { Run(turn); });
  }
  // Every window of the program goes, and the program with them.
  void End() {
    if (Running()) Run([this] { desktop_.EndProcess(process_id_); });
  }

 private:
  Desktop& desktop_;
  Dword process_id_;
};

}  // namespace jelt::sim
