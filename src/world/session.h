// Runs copies of the program on a simulated desktop: starts one, lets time pass, and when a
// copy ends tears it down and, when it asked for a new copy of itself, starts that one. The
// copies' lives are the program host's; this adds the simulated computer around them.
#pragma once

#include <functional>
#include <string>

#include "app/program_host.h"
#include "world/world.h"

namespace jelt::world {

class Session final : public app::ProgramHost {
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

  // Lets the world's time pass, handling everything due, for this many seconds.
  void Wait(double seconds);

 private:
  sim::World& world_;
};

}  // namespace jelt::world
