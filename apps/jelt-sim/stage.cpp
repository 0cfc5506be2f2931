#include "stage.h"

#include "script_numbers.h"

namespace jelt::scenario {

namespace {

// "FORM.CONTROL" as its two names; empty names for a target that is not of that shape.
std::pair<std::string, std::string> SplitTarget(const std::string& target) {
  const std::size_t dot = target.find('.');
  if (dot == std::string::npos || dot == 0 || dot + 1 == target.size()) return {};
  return {target.substr(0, dot), target.substr(dot + 1)};
}

}  // namespace

Stage::Stage(const sim::WorldOptions& options)
    : owned_(std::make_unique<Owned>(options)),
      world(owned_->world),
      session(owned_->session),
      ui(&owned_->ui) {}

Stage::Stage(sim::World& world, world::Session& session)
    : world(world), session(session), ui(nullptr) {}

std::optional<double> Stage::Later(double seconds, std::string& error) const {
  const double when = world.loop.Now() + seconds;
  if (when > kLongestSeconds) {
    error = "the clock would pass " + std::to_string(static_cast<long long>(kLongestSeconds)) +
            " seconds";
    return std::nullopt;
  }
  return when;
}

bool Stage::OnWindow(const std::string& window, const std::function<void(platform::Form&)>& step,
                     std::string& error) {
  app::Program* program = session.CurrentProgram();
  if (program != nullptr && !program->Forms().Knows(window)) {
    error = "the program has no window " + window;
    return false;
  }
  session.Run([&] {
    if (platform::Form* form = session.FindForm(window)) step(*form);
  });
  return true;
}

bool Stage::OnControl(const std::string& target, const std::string& takes, const ControlAction& act,
                      std::string& error) {
  // Named apart rather than bound, so that the lambda below can capture them.
  const std::pair<std::string, std::string> names = SplitTarget(target);
  const std::string& window = names.first;
  const std::string& control = names.second;
  if (window.empty()) return false;
  bool taken = true;
  if (!OnWindow(
          window, [&](platform::Form& form) { taken = act(form, control); }, error)) {
    return false;
  }
  if (!taken) error = window + " has no " + control + " that takes " + takes;
  return taken;
}

void Stage::FailLater(int number, const std::string& error) {
  if (!later_error_) later_error_.emplace(number, error);
}

std::optional<std::pair<int, std::string>> Stage::TakeLaterError() {
  return std::exchange(later_error_, std::nullopt);
}

}  // namespace jelt::scenario
