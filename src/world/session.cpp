/*
 * Ties a program host to the simulated world. The host's hooks set whether the world's process
 * starts minimised, take its request for a new copy, and drop pending program events on teardown.
 * A copy's end is reported as "[exit]" or "[restart]". The system's exit-windows hook reports a
 * reboot or shutdown and then ends the world's process.
 */
#include "world/session.h"

namespace jelt::world {

// The simulated computer going down ends the program that runs on it.
Session::Session(sim::World& world, const app::Ports& ports)
    : ProgramHost(ports,
                  {.starting_copy =
                       [&world](bool minimised) { world.process.SetStartedMinimised(minimised); },
                   .take_copy_request = [&world] { return world.process.TakeCopyRequest(); },
                   .torn_down = [&world] { world.loop.DropProgramEvents(); }}),
      world_(world) {
  on_ended = [this](bool restart) {
    if (on_event) on_event(restart ? "[restart]" : "[exit]");
  };
  world_.system.on_exit_windows = [this](platform::ExitKind how) {
    if (on_event) on_event(how == platform::ExitKind::kReboot ? "[reboot]" : "[shutdown]");
    // Ending the process is what ends the running copy, so an "[exit]" follows.
    world_.process.End();
  };
}

Session::Session(sim::World& world, platform::UiHost& ui)
    : Session(world, app::Ports{world.desktop, world.loop, world.clock, world.profile, world.system,
                                world.sound, ui, world.process, world.random, world.files,
                                [&world] { return world.MakeMediaEngine(); }}) {}

Session::~Session() {
  // The hook captures this.
  world_.system.on_exit_windows = nullptr;
}

void Session::Wait(double seconds) {
  const double deadline = world_.loop.Now() + seconds;
  // Run is called again until the loop's clock reaches the deadline; with zero or negative seconds
  // it is never called.
  while (world_.loop.Now() < deadline) {
    Run([&] { world_.loop.WaitUntil(deadline); });
  }
}

}  // namespace jelt::world
