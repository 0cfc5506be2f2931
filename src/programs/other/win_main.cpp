// The other program's WinMain. Its command line holds the world's window, in decimal, and a
// name it does not use: the program makes its control window for the world and runs its
// message loop. Built for Windows this is the program's entry; on the simulated desktop the
// same start-up runs when the world starts it, and the desktop runs the loop a turn at a time.
#include <memory>
#include <optional>
#include <string>

#include "programs/other/other_control.h"
#include "programs/other/other_program.h"
#include "programs/shared/start_line.h"

namespace jelt::programs::other {
namespace {

// The program's state for as long as it runs: the program, and its end of the protocol.
struct Other {
  explicit Other(const StartLine& line) : control(program, line.world) {}

  OtherProgram program;
  OtherControl control;
};

}  // namespace
}  // namespace jelt::programs::other

#ifdef _WIN32

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR command_line, int) {
  const auto line = jelt::programs::ReadStartLine(command_line);
  if (!line) return 2;
  jelt::programs::other::Other other(*line);
  MSG message;
  while (GetMessageA(&message, nullptr, 0, 0) > 0) {
    TranslateMessage(&message);
    DispatchMessageA(&message);
  }
  return 0;
}

#else

namespace jelt::programs {

sim::win32::StartedProgram OtherMain(const char* command_line) {
  const auto line = ReadStartLine(command_line);
  if (!line) return {};
  auto other = std::make_shared<other::Other>(*line);
  other::OtherProgram* program = &other->program;
  return {other, [program] { program->MessageLoopTurn(); }};
}

}  // namespace jelt::programs

#endif
