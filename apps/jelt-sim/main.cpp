// jelt-sim: runs a world script on the simulated desktop in virtual time and prints what the
// room and the desktop saw. The same script and options give the same output.
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iostream>
#include <optional>
#include <string>

#include "explore.h"
#include "scenario.h"
#include "screen_name.h"
#include "script_numbers.h"
#include "temp_home.h"
#include "ui/visible_text.h"
#include "verb_table.h"

namespace {

// Every caller returns its 2, the exit status kept for a bad command line or a failed setup.
int Usage(const std::string& problem = "") {
  if (!problem.empty()) std::cerr << "jelt-sim: " << problem << '\n';
  std::cerr << "usage: jelt-sim [--home DIR] [--member NAME] [--seed N]\n"
               "                [--clock \"YYYY-MM-DD HH:MM:SS\"] [--uptime SECONDS]\n"
               "                [--screen WIDTHxHEIGHT] SCRIPT\n"
               "       jelt-sim --explore N [--seed S]\n"
               "       jelt-sim --verbs\n"
               "SCRIPT is a file, or - for standard input. N is a whole number, SECONDS from\n"
               "0 to 1e11; the screen is in pixels (1024x768 unless given).\n";
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  // The script's verbs, as the README's table lists them.
  if (argc == 2 && std::string(argv[1]) == "--verbs") {
    jelt::scenario::PrintVerbTable(std::cout);
    return 0;
  }
  jelt::sim::WorldOptions options;
  std::string script_path;
  std::optional<long> explore;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    // An option that is the last argument has no value and falls to the "takes a value" branch
    // below.
    const bool has_value = i + 1 < argc;
    if (arg == "--home" && has_value) {
      options.home = argv[++i];
    } else if (arg == "--member" && has_value) {
      options.member = argv[++i];
      if (!jelt::scenario::FitsScreenName(options.member))
        return Usage("--member takes " + std::string(jelt::scenario::kScreenNameRule));
    } else if (arg == "--seed" && has_value) {
      // --seed takes any whole number from 0, --explore only from 1.
      const auto seed = jelt::scenario::ParseWhole<std::uint64_t>(argv[++i], 0);
      if (!seed) return Usage("--seed takes a whole number");
      options.seed = *seed;
    } else if (arg == "--explore" && has_value) {
      explore = jelt::scenario::ParseWhole<long>(argv[++i], 1);
      if (!explore) return Usage("--explore takes a whole number from 1");
    } else if (arg == "--clock" && has_value) {
      const auto start = jelt::scenario::ParseClock(argv[++i]);
      if (!start) return Usage("--clock takes a date and time");
      options.start = *start;
    } else if (arg == "--uptime" && has_value) {
      const auto uptime_s = jelt::scenario::ParseSeconds(argv[++i]);
      if (!uptime_s) return Usage("--uptime takes a number of seconds");
      options.uptime_s = *uptime_s;
    } else if (arg == "--screen" && has_value) {
      const auto screen = jelt::scenario::ParseScreen(argv[++i]);
      if (!screen) return Usage("--screen takes WIDTHxHEIGHT in pixels");
      options.screen = *screen;
    } else if (script_path.empty() && (arg == "-" || arg[0] != '-')) {
      script_path = arg;
    } else if (arg == "--home" || arg == "--member" || arg == "--seed" || arg == "--explore" ||
               arg == "--clock" || arg == "--uptime" || arg == "--screen") {
      return Usage(arg + " takes a value");
    } else if (arg != "-" && arg[0] == '-') {
      return Usage("unknown option " + jelt::ui::VisibleText(arg));
    } else {
      return Usage("one script at a time, not also " + jelt::ui::VisibleText(arg));
    }
  }
  // Worlds drawn from the seed, each with a script of its own and the default options.
  if (explore) {
    // Only the seed is handed to Explore, so a script, a home or a member other than the default
    // is refused.
    if (!script_path.empty() || !options.home.empty() ||
        options.member != jelt::sim::WorldOptions().member) {
      return Usage("--explore takes only --seed");
    }
    return jelt::scenario::Explore(*explore, options.seed, std::cout);
  }
  // Neither --explore nor a script: usage alone, with status 2.
  if (script_path.empty()) return Usage();

  std::ifstream file;
  // "-" reads standard input; any other name must open as a file.
  if (script_path != "-") {
    file.open(script_path);
    if (!file) {
      std::cerr << "jelt-sim: cannot read " << jelt::ui::VisibleText(script_path) << '\n';
      return 2;
    }
  }
  std::istream& script = script_path == "-" ? std::cin : file;

  // A directory made for the run and removed afterwards, when no --home was given.
  const jelt::scenario::TempHome temp_home("jelt-sim");
  // The temporary home is used only when --home was not given.
  if (options.home.empty()) options.home = temp_home.Path();
  std::error_code error;
  // The error is left unchecked; a home that could not be made shows as the chdir failure below.
  std::filesystem::create_directories(options.home, error);
  // Absolute and normalized, then trailing slashes go, except a lone "/": "/tmp/x/" becomes
  // "/tmp/x".
  options.home = std::filesystem::absolute(options.home).lexically_normal().string();
  while (options.home.size() > 1 && options.home.back() == '/')
    options.home.pop_back();
  // Relative paths in the script and in the program's commands are under the home.
  if (::chdir(options.home.c_str()) != 0) {
    std::cerr << "jelt-sim: cannot use " << jelt::ui::VisibleText(options.home) << '\n';
    return 2;
  }

  jelt::scenario::Scenario scenario(options, std::cout);
  // 1 when the run's checks failed, leaving 2 for usage and setup errors.
  return scenario.Run(script, std::cerr) ? 0 : 1;
}
