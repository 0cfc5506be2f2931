// The simulated world as jelt's terminal sees it: the member and his room are the simulated
// client's, the program's copies run in a Session on the world's desktop with the ports that
// jelt gives beyond the world's own (the disk's files, the user's settings store, the real
// machine's facts and sound), and the terminal's own work runs among the other programs'
// events, so that it goes on while the program sleeps.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/ports.h"
#include "platform/files.h"
#include "platform/profile_store.h"
#include "platform/sound.h"
#include "platform/system_info.h"
#include "ui/host_system_info.h"
#include "ui/terminal/terminal_world.h"
#include "world/session.h"
#include "world/world.h"

namespace jelt::terminal {

// The ports a host gives beyond the world's own.
struct HostPorts {
  platform::Files& files;
  platform::ProfileStore& profile;
  platform::SystemInfo& system;
  platform::Sound& sound;
  app::MediaEngineMaker make_media_engine;
};

class JeltWorld final : public ui::TerminalWorld {
 public:
  JeltWorld(sim::World& world, HostPorts ports);
  ~JeltWorld() override;
  JeltWorld(const JeltWorld&) = delete;
  JeltWorld& operator=(const JeltWorld&) = delete;

  // The session of the program's copies, once the terminal has made it.
  world::Session* Session() { return session_.get(); }

  platform::EventLoop& Loop() override { return world_.loop; }
  platform::EventLoop::TaskId PostOutside(platform::EventLoop::Task task) override;
  app::ProgramHost& MakeHost(platform::UiHost& ui) override;
  void CloseHost() override;
  void Watch(Watchers watchers) override;

  std::string Member() const override;
  bool SignedOn() const override;
  bool InRoom() const override;
  std::string WhoAndWhere() const override;
  void SetPeople(const std::vector<std::string>& people) override;
  void Say(const std::string& name, const std::string& text) override;
  void MemberSends(const std::string& line) override;

 private:
  sim::World& world_;
  HostPorts ports_;
  ui::HostSystemInfo system_;
  std::unique_ptr<world::Session> session_;
  Watchers watchers_;
};

}  // namespace jelt::terminal
