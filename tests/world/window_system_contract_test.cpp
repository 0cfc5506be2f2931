/*
 * Runs the shared window system contract suite against the simulated world: the fixture exposes
 * the simulated desktop, event loop and a headless UI, and drives the simulated client, settling
 * the loop after each room opening or message.
 */
#include "contracts/window_system_contract.h"

#include "platform/text.h"
#include "support/temp_dir.h"
#include "ui/headless/headless_ui.h"
#include "world/world.h"

namespace jelt::test {
namespace {

// The simulated desktop, with the simulated client as the world starts it.
struct SimulatedDesktop {
  platform::WindowSystem& Windows() { return world.desktop; }
  platform::EventLoop& Loop() { return world.loop; }
  platform::UiHost& Ui() { return ui; }
  ClientWindows StartClient(const std::string& room, const std::vector<std::string>& people) {
    world.client.OpenRoom(room, people);
    Settle();
    return {world.client.MainWindow(), world.client.ChatRoom(), world.client.Transcript(),
            world.client.PeopleList()};
  }
  void Say(const std::string& name, const std::string& text) {
    // The text comes in as Windows-1252 and is converted to UTF-8 before the client gets it.
    world.client.Say(name, platform::Cp1252ToUtf8(text));
    Settle();
  }
  bool IsTopmost(platform::Hwnd window) { return world.desktop.IsTopmost(window); }
  // Counts only the handles held by the program's process.
  std::size_t OpenHandles() { return world.desktop.OpenHandleCount(world.program_process); }
  // Lets the client take what it was sent.
  void Settle() { world.loop.WaitUntil(world.loop.Now() + 0.1); }

  TempDir home;
  sim::World world{sim::WorldOptions{.home = home.Path().string()}};
  ui::HeadlessUi ui;
};

INSTANTIATE_TYPED_TEST_SUITE_P(Simulated, WindowSystemContract, SimulatedDesktop);

}  // namespace
}  // namespace jelt::test
