// The client's WinMain. Its command line holds the world's window, in decimal, and the member
// signed on (the rest of the line): the client registers its classes, opens its main window,
// signs the member on, makes its control window for the world, and runs its message loop,
// asking its faults before each message whether it closes now. Started with 0 for the world
// (by a person, with no world to drive it), it opens a room of its own instead. Built for Windows
// this is the program's entry; on the simulated desktop the same start-up runs when the world
// starts the client, and the desktop runs the loop a turn at a time.
#include <memory>
#include <optional>
#include <string>

#include "programs/client/aol_program.h"
#include "programs/client/client_control.h"
#include "programs/client/own_room.h"
#include "programs/shared/start_line.h"

namespace jelt::programs::client {
namespace {

// The client's state for as long as it runs: the program, and its end of the protocol when a
// world drives it.
struct Client {
  explicit Client(const programs::StartLine& line) : program(line.name) {
    program.Start();
    if (line.world == nullptr) {
      OpenOwnRoom(program);
    } else {
      control = std::make_unique<ClientControl>(program, line.world);
    }
  }

  AolProgram program;
  std::unique_ptr<ClientControl> control;
};

}  // namespace
}  // namespace jelt::programs::client

#ifdef _WIN32

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR command_line, int) {
  using jelt::programs::client::Client;
  const auto line = jelt::programs::client::ReadClientLine(command_line);
  if (!line) return 2;
  Client client(*line);
  MSG message;
  while (GetMessageA(&message, nullptr, 0, 0) > 0) {
    if (client.program.CloseIfFaulted()) break;
    TranslateMessage(&message);
    DispatchMessageA(&message);
    // A person who closes the main window ends the client.
    if (client.program.Frame() == nullptr) break;
  }
  return 0;
}

#else

namespace jelt::programs {

sim::win32::StartedProgram ClientMain(const char* command_line) {
  const auto line = jelt::programs::client::ReadClientLine(command_line);
  if (!line) return {};
  auto client = std::make_shared<client::Client>(*line);
  client::AolProgram* program = &client->program;
  return {client, [program] { program->MessageLoopTurn(); }};
}

}  // namespace jelt::programs

#endif
