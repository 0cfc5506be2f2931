// AIM's WinMain. Its command line holds the world's window, in decimal, and the screen name
// signed on (the rest of the line): AIM registers its classes, opens its buddy list, makes its
// control window for the world, and runs its message loop. Built for Windows this is the
// program's entry; on the simulated desktop the same start-up runs when the world starts AIM,
// and the desktop runs the loop a turn at a time.
#include <memory>
#include <optional>
#include <string>

#include "programs/aim/aim_control.h"
#include "programs/aim/aim_program.h"
#include "programs/shared/start_line.h"

namespace jelt::programs::aim {
namespace {

// AIM's state for as long as it runs: the program, and its end of the protocol.
struct Aim {
  explicit Aim(const programs::StartLine& line) : program(line.name) {
    program.Start();
    control = std::make_unique<AimControl>(program, line.world);
  }

  AimProgram program;
  std::unique_ptr<AimControl> control;
};

}  // namespace
}  // namespace jelt::programs::aim

#ifdef _WIN32

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR command_line, int) {
  const auto line = jelt::programs::ReadStartLine(command_line);
  if (!line) return 2;
  jelt::programs::aim::Aim aim(*line);
  MSG message;
  while (GetMessageA(&message, nullptr, 0, 0) > 0) {
    TranslateMessage(&message);
    DispatchMessageA(&message);
  }
  return 0;
}

#else

namespace jelt::programs {

sim::win32::StartedProgram AimMain(const char* command_line) {
  const auto line = jelt::programs::ReadStartLine(command_line);
  if (!line) return {};
  auto aim = std::make_shared<aim::Aim>(*line);
  aim::AimProgram* program = &aim->program;
  return {aim, [program] { program->MessageLoopTurn(); }};
}

}  // namespace jelt::programs

#endif
