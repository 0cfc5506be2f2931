// The programs the world starts on the simulated desktop, as CreateProcess would start their
// .exe files: each WinMain's start-up, run as the new process with the command line the
// program would get ("WORLD_WINDOW NAME": the world's window in decimal, and the name signed
// on). Each is defined beside its program's WinMain (programs/client/win_main.cpp,
// programs/aim/win_main.cpp, programs/other/win_main.cpp); nothing else of the programs is the
// world's to see.
#pragma once

#include "sim/win32_api.h"

namespace jelt::programs {

sim::win32::StartedProgram ClientMain(const char* command_line);
sim::win32::StartedProgram AimMain(const char* command_line);
sim::win32::StartedProgram OtherMain(const char* command_line);

}  // namespace jelt::programs
