// Runs copies of the program on a simulated desktop: starts one, lets time pass, and when a
// copy ends tears it down and, when it asked for a new copy of itself, starts that one. The
// copies' lives are the program host's; this adds the simulated computer around them.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "app/program_host.h"
#include "sim/world.h"

namespace jelt::world {

class Session {
 public:
  // The ports the copies run on; the world's own unless the host gives others (the
  // terminal front-end gives the real clock, system facts and sound).
  Session(sim::World& world, const app::Ports& ports);
  Session(sim::World& world, platform::UiHost& ui);
  ~Session();

  // "[exit]" when a copy ends, "[restart]" when it starts a new copy of itself; "[reboot]"
  // and "[shutdown]" when the simulated computer restarts or shuts down, which ends the copy
  // that runs ("[exit]" follows).
  std::function<void(const std::string& event)> on_event;
  // Told of each copy once it is made, before its start-up runs, so that an observer sees
  // everything it does.
  std::function<void(app::Program& program)> on_program;

  void StartProgram() { host_.StartProgram(); }
  // Lets the world's time pass, handling everything due, for this many seconds.
  void Wait(double seconds);
  // Runs a piece of the program (a click, say) with its end handled. A step run inside
  // another one (a key that comes while the program waits) leaves the end to the outer
  // step, whose part of the program is still on the stack and must unwind first.
  void Run(const std::function<void()>& step) { host_.Run(step); }

  bool ProgramRunning() const { return host_.ProgramRunning(); }
  // The ports of the copies to come.
  app::Ports& Ports() { return host_.Ports(); }
  app::Program* CurrentProgram() { return host_.CurrentProgram(); }
  // The window of that name while the copy that runs has it loaded; null otherwise.
  platform::Form* FindForm(std::string_view name) const { return host_.FindForm(name); }
  // The copies' host, for views that show and drive the program whatever world it runs in.
  app::ProgramHost& Host() { return host_; }

 private:
  sim::World& world_;
  app::ProgramHost host_;
};

}  // namespace jelt::world
