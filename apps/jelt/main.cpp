// jelt: the program on the simulated desktop, in a terminal, on the real clock and with
// the computer's own facts and sound. See README.md for how to use it.
#include <unistd.h>

#include <chrono>
#include <clocale>
#include <cstdlib>
#include <exception>
#include <iostream>
#include <memory>

#include "jelt_world.h"
#include "platform/ini_profile_store.h"
#include "posix/linux_system_info.h"
#include "posix/posix_files.h"
#include "posix/posix_path_rules.h"
#include "posix/real_clock.h"
#include "posix/real_media_engine.h"
#include "posix/user_paths.h"
#include "posix/wave_sound.h"
#include "script_line.h"
#include "sim/real_time_source.h"
#include "stage.h"
#include "ui/terminal/terminal_app.h"
#include "verb_table.h"
#include "world/world.h"

namespace {

using jelt::ui::TerminalApp;

jelt::sim::WorldOptions Options() {
  jelt::sim::WorldOptions options;
  // The settings file and the start sound live beside the program, as they always do.
  options.home = jelt::posix::ExecutableDirectory();
  const char* user = std::getenv("USER");
  options.member = user != nullptr && user[0] != '\0' ? user : "JoeBloggs";
  options.seed =
      static_cast<std::uint64_t>(std::chrono::system_clock::now().time_since_epoch().count());
  return options;
}

std::string ProfilePath() {
  const std::string directory =
      jelt::posix::LinuxPaths().JoinPath(jelt::posix::UserConfigDirectory(), "jelt");
  return jelt::posix::LinuxPaths().JoinPath(directory, "user-settings.ini");
}

TerminalApp::Ending RunJelt() {
  jelt::posix::RealClock clock;
  jelt::sim::RealTimeSource time;
  jelt::sim::World world(Options(), clock, time);
  // The program's files are the disk's own: nothing here shows the world's record of them.
  jelt::posix::PosixFiles files;
  jelt::platform::IniProfileStore profile(files, ProfilePath());
  jelt::posix::LinuxSystemInfo system;
  jelt::posix::WaveSound sound;
  const TerminalApp::Ending ending = [&] {
    // Which output plays is said once, and again only when it changes: each copy of the
    // program makes an engine of its own.
    TerminalApp* shown_in = nullptr;
    std::string said;
    const auto say_output = [&shown_in, &said](const std::string& notice) {
      if (shown_in == nullptr || notice == said) return;
      said = notice;
      shown_in->View().ShowNotice(notice);
    };
    const auto make_media_engine = [&world, say_output] {
      auto engine = std::make_unique<jelt::posix::RealMediaEngine>(world.loop);
      engine->on_output_notice = say_output;
      say_output(engine->OutputNotice());
      return engine;
    };
    jelt::terminal::JeltWorld jelt_world(world, {files, profile, system, sound, make_media_engine});
    TerminalApp app(jelt_world, {"Bob", "Ann Marie"}, STDIN_FILENO, STDOUT_FILENO);
    shown_in = &app;
    // "/world LINE" runs a line of a world script against this world, as jelt-sim would.
    jelt::scenario::Stage stage(world, *jelt_world.Session());
    app.run_world_line = [&stage](const std::string& line) {
      return jelt::scenario::RunLine(stage, jelt::scenario::SplitLine(line, 0));
    };
    return app.Run();
  }();
  // The client closes its windows while it is still whole, before the world takes the
  // desktop down.
  world.aim.Stop();
  world.client.Close();
  return ending;
}

}  // namespace

int main() {
  std::setlocale(LC_ALL, "");
  try {
    switch (RunJelt()) {
      case TerminalApp::Ending::kProgramEnded:
        // The room's last line, left on the screen, says so already.
        break;
      case TerminalApp::Ending::kTerminalGone:
        std::cerr << "jelt: the terminal went away.\n";
        return 1;
      case TerminalApp::Ending::kLeft:
        break;
    }
  } catch (const std::exception& error) {
    std::cerr << "jelt: " << error.what() << '\n';
    return 1;
  }
  return 0;
}
