// jelt.exe as a world runs it, for the scenarios that run on Windows: the program on
// Windows' own window system, message loop, clock and files, beside the client and AIM in
// processes of their own, which it finds only through their windows; and, as on the
// simulated desktop, the headless view, which answers the boxes with what the world queued,
// the settings and the per-user store in the program's directory, the world's computer
// (world_computer.h), and what the program shows, plays and does to files told to the world
// (world_link.h).
#pragma once

#include <windows.h>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/clock.h"
#include "platform/ui_host.h"

namespace jelt::windows_app {

struct WorldRun {
  HWND world = nullptr;
  // Seeds the program's random generator.
  std::uint64_t seed = 1;
  // The screen the headless view tells the program of, in twips.
  platform::ScreenSize screen{1024 * 15, 768 * 15};
  // The computer's local time and uptime when the world's clock started (world_computer.h).
  platform::LocalTime start{2001, 10, 23, 21, 5, 0, 0};
  double uptime_s = 0;
};

// The world's options on jelt.exe's command line: "--world HANDLE [--seed N]
// [--screen WIDTHxHEIGHT] [--clock YYYY-MM-DD HH:MM:SS] [--uptime SECONDS]" (the screen in
// pixels). Nothing for a command line that does not start with --world; for one that does
// but is not understood, nothing with the error.
std::optional<WorldRun> ParseWorldRun(std::string_view command_line, std::string& error);

// Runs the program for the world until it ends; the process's exit code.
int RunForWorld(const WorldRun& run);

}  // namespace jelt::windows_app
