/*
 * Builds the world. The public constructors delegate to a private one. In virtual time, the world
 * creates and owns a VirtualClock that serves as both its clock and its time source; a clock given
 * by the caller is only borrowed. Once built, the world makes the program's process the desktop's
 * caller and opens the starting room with nobody in it besides the member.
 */
#include "world/world.h"

#include "posix/posix_path_rules.h"
#include "sim/sim_media_engine.h"

namespace jelt::sim {

std::string ProfileStorePath(const std::string& home) {
  return posix::LinuxPaths().JoinPath(home, "user-settings.ini");
}

// The raw pointer lets one object be bound as both Clock and TimeSource before the unique_ptr
// takes ownership of it.
World::World(const WorldOptions& options) : World(options, new VirtualClock(options.start)) {}

World::World(const WorldOptions& options, VirtualClock* owned_clock)
    : World(options, *owned_clock, *owned_clock, std::unique_ptr<VirtualClock>(owned_clock)) {}

World::World(const WorldOptions& options, platform::Clock& clock, sim::TimeSource& time)
    : World(options, clock, time, nullptr) {}

World::World(const WorldOptions& options, platform::Clock& clock_, sim::TimeSource& time,
             std::unique_ptr<VirtualClock> owned_clock)
    : virtual_clock_(std::move(owned_clock)),
      clock(clock_),
      loop(time),
      program_process(desktop.StartProcess("jelt")),
      client(desktop, faults, options.member),
      system(loop, options.uptime_s),
      process(options.home),
      profile(files, ProfileStorePath(options.home)),
      random(options.seed),
      options_(options) {
  // From here on, window calls count as made by the program's process.
  desktop.SetCaller(program_process);
  client.OpenRoom(options.room, {});
}

std::unique_ptr<platform::MediaEngine> World::MakeMediaEngine() {
  auto engine = std::make_unique<SimMediaEngine>(loop);
  // on_media_record is checked at each event, so it may be set after the engine is made.
  engine->on_record = [this](const std::string& event) {
    if (on_media_record) on_media_record(event);
  };
  return engine;
}

}  // namespace jelt::sim
