#include "world_mode.h"

#include <memory>
#include <sstream>
#include <vector>

#include "app/program_host.h"
#include "platform/ini_profile_store.h"
#include "platform/random.h"
#include "program_side.h"
#include "recorded_files.h"
#include "recorded_media_engine.h"
#include "script_line.h"
#include "script_numbers.h"
#include "ui/headless/headless_ui.h"
#include "win32/win32_event_loop.h"
#include "win32/win32_files.h"
#include "win32/win32_media_engine.h"
#include "win32/win32_process.h"
#include "win32/win32_sound.h"
#include "win32/win32_window_system.h"
#include "window_verbs.h"
#include "world_computer.h"
#include "world_link.h"

namespace jelt::windows_app {

namespace {

// The exit code of a copy whose world's window is not there.
constexpr int kNoWorldExit = 4;

// The start sound, told to the world as it is played.
class ToldSound final : public platform::Sound {
 public:
  explicit ToldSound(WorldLink& link) : link_(link) {}
  void PlayWave(const std::string& path) override {
    link_.Tell("[sound] " + path);
    sound_.PlayWave(path);
  }

 private:
  WorldLink& link_;
  win32::Win32Sound sound_;
};

// The world's line as the program's side carries it out: nothing when it was, and otherwise
// why not.
std::optional<std::string> Act(scenario::ProgramSide& side, const std::string& text) {
  const std::string trimmed = scenario::Trim(text);
  if (trimmed.empty()) return "an empty line";
  const scenario::ScriptLine line = scenario::SplitLine(trimmed, 0);
  const std::optional<scenario::LineResult> result = scenario::window_verbs::Run(side, line);
  if (!result) return "the program's windows take no " + line.verb;
  switch (result->kind) {
    case scenario::LineResult::Kind::kDone:
      return std::nullopt;
    case scenario::LineResult::Kind::kMisshapen:
      return line.verb + " takes another shape of line";
    case scenario::LineResult::Kind::kFailed:
      return result->why;
  }
  return std::nullopt;
}

}  // namespace

std::optional<WorldRun> ParseWorldRun(std::string_view command_line, std::string& error) {
  std::istringstream words{std::string(command_line)};
  std::vector<std::string> args;
  for (std::string word; words >> word;)
    args.push_back(word);
  if (args.empty() || args[0] != "--world") return std::nullopt;
  WorldRun run;
  for (std::size_t i = 0; i < args.size(); i += 2) {
    // The date and the time of day are one value of two words.
    const std::string option = args[i];
    const bool two_words = option == "--clock";
    if (i + 1 + (two_words ? 1 : 0) >= args.size()) {
      error = option + " takes a value";
      return std::nullopt;
    }
    const std::string value = two_words ? args[i + 1] + " " + args[i + 2] : args[i + 1];
    if (two_words) ++i;
    if (option == "--world") {
      const auto handle = scenario::ParseWhole<std::uint32_t>(value, 1);
      if (!handle) error = "--world takes a window's handle";
      run.world = reinterpret_cast<HWND>(static_cast<UINT_PTR>(handle.value_or(0)));
    } else if (option == "--seed") {
      const auto seed = scenario::ParseWhole<std::uint64_t>(value, 0);
      if (!seed) error = "--seed takes a whole number";
      run.seed = seed.value_or(0);
    } else if (option == "--screen") {
      const auto screen = scenario::ParseScreen(value);
      if (!screen) error = "--screen takes WIDTHxHEIGHT in pixels";
      run.screen = screen.value_or(run.screen);
    } else if (option == "--clock") {
      const auto start = scenario::ParseClock(value);
      if (!start) error = "--clock takes a date and time";
      run.start = start.value_or(run.start);
    } else if (option == "--uptime") {
      const auto uptime_s = scenario::ParseSeconds(value);
      if (!uptime_s) error = "--uptime takes a number of seconds";
      run.uptime_s = uptime_s.value_or(0);
    } else {
      error = "unknown option " + option;
    }
    if (!error.empty()) return std::nullopt;
  }
  return run;
}

int RunForWorld(const WorldRun& run) {
  WorldLink link(run.world);
  if (!link.Connected()) return kNoWorldExit;
  const auto tell = [&link](const std::string& event) { link.Tell(event); };

  win32::Win32EventLoop loop;
  win32::Win32WindowSystem windows;
  win32::Win32Process process;
  WorldClock clock(run.start);
  WorldSystemInfo system(clock, run.uptime_s, process, tell);
  ToldSound sound(link);
  ui::HeadlessUi ui(&loop, run.screen);
  ui.on_event = tell;
  platform::Random random(run.seed);
  win32::Win32Files disk;
  RecordedFiles files(disk, tell);
  // The per-user store beside the settings, as on the simulated desktop, so that each world
  // starts with none and leaves nothing in the registry.
  platform::IniProfileStore profile(
      files, disk.Paths().JoinPath(process.ProgramDirectory(), "user-settings.ini"));
  const app::Ports ports{
      windows, loop, clock, profile, system, sound, ui, process, random, files, [&loop, &tell] {
        return std::make_unique<RecordedMediaEngine>(
            std::make_unique<win32::Win32MediaEngine>(loop), tell);
      }};

  // A copy that restarts the program starts a new process of it, with the same world.
  app::ProgramHost host(ports, {.starting_copy = nullptr,
                                .take_copy_request = [] { return false; },
                                .torn_down = [&loop] { loop.DropTasks(); }});
  host.on_ended = [&](bool) { tell(process.StartedACopy() ? "[restart]" : "[exit]"); };
  scenario::ProgramSide side(host, &ui);
  link.on_clock = [&clock](std::uint64_t origin) { clock.SetOrigin(origin); };
  link.on_act = [&](const std::string& line) {
    std::optional<std::string> failed;
    loop.CatchEnd([&] { failed = Act(side, line); });
    return failed;
  };

  // The world hands over what it queued for the program's boxes as it hears of the start.
  link.TellStarted();
  host.StartProgram();
  link.TellReady();
  if (host.ProgramRunning()) host.Run([&loop] { loop.RunUntil(nullptr); });
  return 0;
}

}  // namespace jelt::windows_app
