// Runs copies of the program over the ports, whichever world they belong to: makes a copy,
// runs each step of it with its end handled, tears an ended copy down, and starts the new
// copy that an ended one asked for. A copy ends by throwing platform::ProgramEnded out of
// whatever it was doing, or, where the end was stopped at an entry point of the system, by
// the loops returning with the end noted (EventLoop::RunStep sees both).
#pragma once

#include <functional>
#include <memory>
#include <string_view>
#include <utility>

#include "app/ports.h"
#include "app/program.h"

namespace jelt::app {

class ProgramHost {
 public:
  // What the world around the copies does at each turn of their lives.
  struct Hooks {
    // Told before a copy is made whether it comes up minimised with the focus, as a copy
    // that another copy started does.
    std::function<void(bool minimised)> starting_copy;
    // Whether the copy that ended asked for a new copy of itself; the request is taken.
    std::function<bool()> take_copy_request;
    // The copy is gone: whatever it left queued on the loop is dropped.
    std::function<void()> torn_down;
  };

  ProgramHost(const Ports& ports, Hooks hooks) : ports_(ports), hooks_(std::move(hooks)) {}
  ~ProgramHost() { TearDown(); }
  ProgramHost(const ProgramHost&) = delete;
  ProgramHost& operator=(const ProgramHost&) = delete;

  // Told of each copy once it is made, before its start-up runs, so that an observer sees
  // everything it does.
  std::function<void(Program& program)> on_program;
  // Told when a copy has ended and is torn down, before the new copy it asked for starts.
  std::function<void(bool restart)> on_ended;

  // Starts the first copy, with its main window shown.
  void StartProgram() { StartCopy(false); }
  // Runs a piece of the program (a click, a wait) with its end handled. A step run inside
  // another one (a key that comes while the program waits) leaves the end to the outer
  // step, whose part of the program is still on the stack and must unwind first.
  void Run(const std::function<void()>& step);

  bool ProgramRunning() const { return program_ != nullptr; }
  Program* CurrentProgram() const { return program_.get(); }
  // The window of that name while the copy that runs has it loaded; null otherwise.
  platform::Form* FindForm(std::string_view name) const {
    return program_ != nullptr ? program_->Forms().Find(name) : nullptr;
  }
  // The ports of the copies to come.
  app::Ports& Ports() { return ports_; }

 private:
  void StartCopy(bool minimised);
  void TearDown();

  app::Ports ports_;
  Hooks hooks_;
  std::unique_ptr<Program> program_;
  bool running_step_ = false;
};

}  // namespace jelt::app
