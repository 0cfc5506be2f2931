// jelt.exe: the program on a Windows desktop, beside the chat client, which it finds and
// drives through the client's own windows. Every port is Windows' own, and so are its
// windows (ui/win32): the skinned main window with its play list, the small windows, the
// menus and the boxes, worked with the mouse.
#include <windows.h>

#include <chrono>
#include <memory>
#include <optional>
#include <string>

#include "app/program_host.h"
#include "platform/random.h"
#include "ui/win32/win32_ui_host.h"
#include "win32/code_page.h"
#include "win32/registry_profile_store.h"
#include "win32/win32_clock.h"
#include "win32/win32_event_loop.h"
#include "win32/win32_files.h"
#include "win32/win32_media_engine.h"
#include "win32/win32_process.h"
#include "win32/win32_sound.h"
#include "win32/win32_system_info.h"
#include "win32/win32_window_system.h"
#include "world_mode.h"

namespace {

using namespace jelt;

int RunProgram() {
  win32::Win32EventLoop loop;
  win32::Win32WindowSystem windows;
  win32::Win32Clock clock;
  win32::RegistryProfileStore profile;
  win32::Win32SystemInfo system;
  win32::Win32Sound sound;
  ui::Win32UiHost ui(loop);
  win32::Win32Process process;
  platform::Random random(
      static_cast<std::uint64_t>(std::chrono::system_clock::now().time_since_epoch().count()));
  win32::Win32Files files;
  const app::Ports ports{
      windows, loop, clock, profile, system, sound, ui, process, random, files, [&loop] {
        return std::make_unique<win32::Win32MediaEngine>(loop);
      }};

  // A copy that restarts the program starts a new process of it (Win32Process::StartCopy);
  // this process only ends.
  app::ProgramHost host(ports, {.starting_copy = nullptr,
                                .take_copy_request = [] { return false; },
                                .torn_down = [&loop] { loop.DropTasks(); }});
  host.StartProgram();
  // The outer loop: it returns when the program has ended, or when Windows asks every
  // program to quit.
  if (host.ProgramRunning()) host.Run([&loop] { loop.RunUntil(nullptr); });
  return 0;
}

}  // namespace

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR command_line, int) {
  if (!win32::RequireProgramCodePage("jelt mp³·²")) return win32::kWrongCodePageExit;
  // Run by a world (the scenarios under Wine), which names its window.
  std::string error;
  const std::optional<windows_app::WorldRun> world =
      windows_app::ParseWorldRun(command_line, error);
  if (!error.empty()) {
    MessageBoxA(nullptr, error.c_str(), "jelt mp3", MB_OK | MB_ICONERROR);
    return 2;
  }
  return world ? windows_app::RunForWorld(*world) : RunProgram();
}
