// jelt-world: runs a world script as jelt-sim does, with jelt-sim's options and output, but on
// Windows (under Wine on Linux) and on the real clock: the chat client, AIM and jelt.exe
// itself each run as a process of their own, and the program finds the client only through
// its windows (process_world.h). `make parity` runs the scenarios with it.
#include <fcntl.h>
#include <io.h>
#include <windows.h>

#include <filesystem>
#include <fstream>
#include <iostream>
#include <optional>
#include <string>

#include "process_world.h"
#include "script_line.h"
#include "script_numbers.h"
#include "ui/visible_text.h"
#include "world_lines.h"

namespace {

using jelt::world_driver::ProcessWorldOptions;

int Usage(const std::string& problem = "") {
  if (!problem.empty()) std::cerr << "jelt-world: " << problem << '\n';
  std::cerr << "usage: jelt-world [--home DIR] [--member NAME] [--seed N]\n"
               "                  [--clock \"YYYY-MM-DD HH:MM:SS\"] [--uptime SECONDS]\n"
               "                  [--screen WIDTHxHEIGHT] SCRIPT\n"
               "Runs a world script of jelt-sim's beside the client on Windows' own desktop, on\n"
               "the real clock.\n";
  return 2;
}

// A new folder of the run's own under Windows' temporary folder, removed when the run ends.
// Wine hands out process numbers again soon, and a folder of an earlier run may not have
// gone (a file the program still had open), so the name also holds the time.
class RunFolder {
 public:
  RunFolder() {
    char temp[MAX_PATH];
    const DWORD length = GetTempPathA(MAX_PATH, temp);
    const std::string stem = std::string(temp, length) + "jelt-world-" +
                             std::to_string(GetCurrentProcessId()) + "-" +
                             std::to_string(GetTickCount64());
    for (int attempt = 0; !made_ && attempt < 100; ++attempt) {
      path_ = stem + "-" + std::to_string(attempt);
      made_ = CreateDirectoryA(path_.c_str(), nullptr) != 0;
    }
  }
  ~RunFolder() {
    std::error_code error;
    if (made_) std::filesystem::remove_all(path_, error);
  }
  RunFolder(const RunFolder&) = delete;
  RunFolder& operator=(const RunFolder&) = delete;
  const std::string& Path() const { return path_; }

 private:
  std::string path_;
  bool made_ = false;
};

}  // namespace

int main(int argc, char** argv) {
  // The output is compared byte for byte: lines end in a line feed alone, as jelt-sim's do.
  _setmode(_fileno(stdout), _O_BINARY);
  ProcessWorldOptions options;
  std::string script_path;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    const bool has_value = i + 1 < argc;
    if (arg == "--home" && has_value) {
      options.home = argv[++i];
    } else if (arg == "--member" && has_value) {
      options.member = argv[++i];
    } else if (arg == "--seed" && has_value) {
      const auto seed = jelt::scenario::ParseWhole<std::uint64_t>(argv[++i], 0);
      if (!seed) return Usage("--seed takes a whole number");
      options.seed = *seed;
    } else if (arg == "--screen" && has_value) {
      options.screen = argv[++i];
      if (!jelt::scenario::ParseScreen(options.screen))
        return Usage("--screen takes WIDTHxHEIGHT in pixels");
    } else if (arg == "--clock" && has_value) {
      options.clock = argv[++i];
      if (!jelt::scenario::ParseClock(options.clock)) return Usage("--clock takes a date and time");
    } else if (arg == "--uptime" && has_value) {
      options.uptime = argv[++i];
      if (!jelt::scenario::ParseSeconds(options.uptime))
        return Usage("--uptime takes a number of seconds");
    } else if (script_path.empty() && (arg == "-" || arg[0] != '-')) {
      script_path = arg;
    } else {
      return Usage("unknown option " + jelt::ui::VisibleText(arg));
    }
  }
  if (script_path.empty()) return Usage();
  std::ifstream file;
  if (script_path != "-") {
    file.open(script_path);
    if (!file) {
      std::cerr << "jelt-world: cannot read " << jelt::ui::VisibleText(script_path) << '\n';
      return 2;
    }
  }
  std::istream& script = script_path == "-" ? std::cin : file;

  const RunFolder run_folder;
  if (options.home.empty()) options.home = run_folder.Path();
  CreateDirectoryA(options.home.c_str(), nullptr);
  char full[MAX_PATH];
  if (GetFullPathNameA(options.home.c_str(), MAX_PATH, full, nullptr) == 0 ||
      !SetCurrentDirectoryA(full)) {
    std::cerr << "jelt-world: cannot use " << jelt::ui::VisibleText(options.home) << '\n';
    return 2;
  }
  options.home = full;
  while (options.home.size() > 3 && (options.home.back() == '\\' || options.home.back() == '/'))
    options.home.pop_back();

  jelt::world_driver::ProcessWorld world(options, std::cout);
  std::string error;
  if (!world.Begin(error)) {
    std::cerr << "jelt-world: " << error << '\n';
    return 1;
  }
  jelt::scenario::FileSide files{world.Disk(), options.home};
  int number = 0;
  for (std::string text; std::getline(script, text);) {
    ++number;
    if (!text.empty() && text.back() == '\r') text.pop_back();
    const std::string trimmed = jelt::scenario::Trim(text);
    if (trimmed.empty() || trimmed[0] == '#') continue;
    if (const std::optional<std::string> failed =
            jelt::world_driver::RunLine(world, files, jelt::scenario::SplitLine(text, number))) {
      world.PrintFileRecord();
      std::cerr << "line " << number << ": " << jelt::ui::VisibleText(*failed) << '\n';
      return 1;
    }
  }
  world.PrintFileRecord();
  return 0;
}
