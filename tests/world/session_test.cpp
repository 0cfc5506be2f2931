#include "world/session.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/ini_file.h"
#include "support/sim_program.h"
#include "support/temp_dir.h"
#include "ui/headless/headless_ui.h"
#include "ui/host_system_info.h"

namespace jelt::world {
namespace {

// A key can come while the program waits inside a step of its own; the program's end in
// the key's step must unwind that step too before the copy goes.
TEST(SessionTest, AnEndInsideANestedStepUnwindsToTheOutermostOne) {
  test::SimProgram program;
  program.Start();
  program.Wait(1);
  bool inner_went_on = false;
  bool outer_went_on = false;
  program.Session().Run([&] {
    program.Session().Run([&] {
      program.World().process.End();
      inner_went_on = true;
    });
    outer_went_on = true;
  });
  EXPECT_FALSE(inner_went_on);
  EXPECT_FALSE(outer_went_on);
  EXPECT_FALSE(program.Session().ProgramRunning());
  EXPECT_EQ(program.TakeOutput().back(), "[exit]");
  // The next step is an outermost one again.
  program.Session().StartProgram();
  program.Session().Run([&] { program.World().process.End(); });
  EXPECT_FALSE(program.Session().ProgramRunning());
}

// Where a frame of the system stops the program's end (a window procedure, on Windows), the
// wait that returns into the program raises it again: the copy ends once, and the next copy's
// events run.
TEST(SessionTest, AnEndStoppedAtAnEntryPointEndsTheCopyOnceAndTheNextCopyRuns) {
  test::SimProgram program;
  program.Start();
  program.Wait(1);
  program.TakeOutput();
  platform::EventLoop& loop = program.World().loop;
  bool went_on = false;
  program.Session().Run([&] {
    loop.Post([&] { loop.CatchEnd([&] { program.World().process.End(); }); });
    loop.WaitUntil(loop.Now() + 5);
    went_on = true;
  });
  EXPECT_FALSE(went_on);
  EXPECT_FALSE(program.Session().ProgramRunning());
  const std::vector<std::string> output = program.TakeOutput();
  EXPECT_EQ(std::count(output.begin(), output.end(), "[exit]"), 1);
  program.Session().StartProgram();
  program.Wait(1);
  EXPECT_TRUE(program.Session().ProgramRunning());
  EXPECT_FALSE(loop.Ending());
}

// The machine's own facts, and whether anything asked it to restart or shut down.
class MachineFacts final : public platform::SystemInfo {
 public:
  std::uint64_t TickCount64() override { return 7'000; }
  platform::MemoryStatus GlobalMemoryStatus() override { return {}; }
  void ExitWindowsEx(platform::ExitKind) override { ++exits; }
  int exits = 0;
};

// As jelt runs the program: the facts come from the machine, but restarting and shutting
// down from the menu reach only the simulated computer, which ends the program.
TEST(SessionTest, RestartAndShutdownFromTheMenuEndTheProgramAndNeverReachTheMachine) {
  for (const char* item : {"res", "shut"}) {
    const test::TempDir home;
    sim::World world({.home = home.Path().string()});
    platform::WriteIniValue(world.disk, "Handle", "handle", "Joe", home / "jelt.ini");
    MachineFacts machine;
    ui::HostSystemInfo system(machine, world.system);
    ui::HeadlessUi ui(&world.loop);
    Session session(world, app::Ports{world.desktop, world.loop, world.clock, world.profile, system,
                                      world.sound, ui, world.process, world.random, world.files,
                                      [&world] { return world.MakeMediaEngine(); }});
    std::vector<std::string> events;
    session.on_event = [&events](const std::string& event) { events.push_back(event); };
    session.StartProgram();
    session.Wait(1);
    ui.QueueMenuChoice(item);
    session.Run([&session] {
      session.CurrentProgram()->MainWindow().Fire("List4", platform::Event::kMouseDown,
                                                  {.button = platform::MouseButton::kRight});
    });
    EXPECT_EQ(machine.exits, 0) << item;
    EXPECT_EQ(world.system.Reboots() + world.system.Shutdowns(), 1) << item;
    EXPECT_FALSE(session.ProgramRunning()) << item;
    EXPECT_EQ(events, (std::vector<std::string>{
                          std::string(item) == "res" ? "[reboot]" : "[shutdown]", "[exit]"}))
        << item;
  }
}

}  // namespace
}  // namespace jelt::world
