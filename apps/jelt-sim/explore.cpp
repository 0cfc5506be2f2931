#include "explore.h"

#include <unistd.h>

#include <sstream>
#include <string>
#include <vector>

#include "run_apart.h"
#include "run_checks.h"
#include "temp_home.h"
#include "ui/visible_text.h"
#include "verb_table.h"

namespace jelt::scenario {

namespace {

// Far more than a script takes (a few milliseconds, tenths under the sanitizers): a
// script still running then waits on something that never comes.
constexpr double kWatchdog_s = 60;

// Runs the script as jelt-sim runs it, with the checks around each line, in a program
// directory of its own; writes each broken invariant on a line of `out`.
int RunChecked(const DrawnWorld& world, std::ostream& out) {
  const TempHome home("jelt-explore");
  if (home.Path().empty() || ::chdir(home.Path().c_str()) != 0) {
    out << "cannot make a program directory\n";
    return 1;
  }
  sim::WorldOptions options;
  options.home = home.Path();
  Stage stage(options);
  RunChecks checks(stage, home.Path(), world.member_rows);
  int number = 0;
  for (const std::string& text : world.lines) {
    ++number;
    if (Trim(text).empty() || Trim(text)[0] == '#') continue;
    const ScriptLine line = SplitLine(text, number);
    checks.BeforeLine(line);
    const double began_s = stage.world.loop.Now();
    if (const std::optional<std::string> error = RunLine(stage, line)) {
      out << "line " << number << ": " << ui::VisibleText(*error) << '\n';
      return 1;
    }
    if (const auto later = stage.TakeLaterError()) {
      out << "line " << later->first << ": " << ui::VisibleText(later->second) << '\n';
      return 1;
    }
    checks.AfterLine(line, began_s);
  }
  const std::vector<std::string> failures = checks.Finish();
  for (const std::string& failure : failures)
    out << failure << '\n';
  return failures.empty() ? 0 : 1;
}

// What broke, a line each; empty when the run kept every invariant.
std::vector<std::string> Verdict(const ApartResult& result) {
  switch (result.kind) {
    case ApartResult::Kind::kTimedOut:
      return {"the run did not end within " + std::to_string(static_cast<int>(kWatchdog_s)) +
              " seconds of real time"};
    case ApartResult::Kind::kCrashed:
      return {"the run crashed (signal " + std::to_string(result.status) + ")"};
    case ApartResult::Kind::kExited:
      break;
  }
  std::vector<std::string> broken;
  std::istringstream lines(result.output);
  for (std::string line; std::getline(lines, line);)
    broken.push_back(line);
  if (result.status != 0 && broken.empty()) broken.push_back("the run failed");
  return broken;
}

}  // namespace

std::vector<std::string> CheckWorld(const DrawnWorld& world) {
  return Verdict(
      RunApart([&world](std::ostream& found) { return RunChecked(world, found); }, kWatchdog_s));
}

int Explore(long count, std::uint64_t seed, std::ostream& out) {
  platform::Random random(seed);
  for (long index = 1; index <= count; ++index) {
    const DrawnWorld world = DrawWorld(random, sim::WorldOptions().member);
    const std::vector<std::string> broken = CheckWorld(world);
    if (broken.empty()) continue;
    out << "# jelt-sim --explore " << count << " --seed " << seed << ": script " << index
        << " broke an invariant:\n";
    for (const std::string& line : broken)
      out << "#   " << line << '\n';
    out << world.Script() << std::flush;
    return 1;
  }
  out << "explored " << count << " worlds from seed " << seed << ": every invariant held\n";
  return 0;
}

}  // namespace jelt::scenario
