/*
 * Runs the program's session in a simulated world whose home is a fresh temporary directory,
 * gathering transcript lines, UI events and session events into one output list in the order they
 * happen. TakeOutput hands out what came since its last call.
 */
#include "support/sim_program.h"

#include "platform/ini_file.h"

namespace jelt::test {

sim::WorldOptions SimProgram::WithHome(sim::WorldOptions options, const TempDir& home) {
  options.home = home.Path().string();
  return options;
}

SimProgram::SimProgram(sim::WorldOptions options)
    : options_(WithHome(std::move(options), home_)), world_(options_), session_(world_, ui_) {
  world_.client.on_transcript_line = [this](const std::string& line) { output_.push_back(line); };
  ui_.on_event = [this](const std::string& event) { output_.push_back(event); };
  session_.on_event = [this](const std::string& event) { output_.push_back(event); };
}

void SimProgram::Start() {
  // A handle is written only when the settings hold none, so a test that set its own keeps it.
  if (platform::ReadIniValue(world_.disk, "Handle", "handle", SettingsPath()).empty()) {
    platform::WriteIniValue(world_.disk, "Handle", "handle", "Joe", SettingsPath());
  }
  session_.StartProgram();
}

std::vector<std::string> SimProgram::TakeOutput() {
  // Returns only the entries after taken_: with 5 entries of which 3 were taken before, it gives
  // the last 2.
  std::vector<std::string> lines(output_.begin() + static_cast<long>(taken_), output_.end());
  taken_ = output_.size();
  return lines;
}

}  // namespace jelt::test
