/*
 * Builds a stage over a world it owns or one a host lends, and keeps the bound on the virtual
 * clock and the first error of a line put off by "at".
 */
#include "stage.h"

#include "script_numbers.h"

namespace jelt::scenario {

// owned_ is declared before the references, so it exists when world, session and ui bind to it.
Stage::Stage(const sim::WorldOptions& options)
    : owned_(std::make_unique<Owned>(options)),
      world(owned_->world),
      session(owned_->session),
      ui(&owned_->ui),
      program_side(session, ui),
      file_side{world.disk, world.process.ProgramDirectory()} {}

Stage::Stage(sim::World& world, world::Session& session)
    : world(world),
      session(session),
      ui(nullptr),
      program_side(session, ui),
      file_side{world.disk, world.process.ProgramDirectory()} {}

std::optional<double> Stage::Later(double seconds, std::string& error) const {
  const double when = world.loop.Now() + seconds;
  if (when > kLongestSeconds) {
    error = "the clock would pass " + std::to_string(static_cast<long long>(kLongestSeconds)) +
            " seconds";
    return std::nullopt;
  }
  return when;
}

void Stage::FailLater(int number, const std::string& error) {
  // Only the first failure is kept; later ones are dropped until TakeLaterError empties the slot.
  if (!later_error_) later_error_.emplace(number, error);
}

std::optional<std::pair<int, std::string>> Stage::TakeLaterError() {
  return std::exchange(later_error_, std::nullopt);
}

}  // namespace jelt::scenario
