#include "program_side.h"

#include <utility>

namespace jelt::scenario {

namespace {

// "FORM.CONTROL" as its two names; empty names for a target that is not of that shape.
std::pair<std::string, std::string> SplitTarget(const std::string& target) {
  const std::size_t dot = target.find('.');
  if (dot == std::string::npos || dot == 0 || dot + 1 == target.size()) return {};
  return {target.substr(0, dot), target.substr(dot + 1)};
}

}  // namespace

bool ProgramSide::OnWindow(const std::string& window,
                           const std::function<void(platform::Form&)>& step, std::string& error) {
  app::Program* program = host_.CurrentProgram();
  if (program != nullptr && !program->Forms().Knows(window)) {
    error = "the program has no window " + window;
    return false;
  }
  host_.Run([&] {
    if (platform::Form* form = host_.FindForm(window)) step(*form);
  });
  return true;
}

bool ProgramSide::OnControl(const std::string& target, const std::string& takes,
                            const ControlAction& act, std::string& error) {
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

}  // namespace jelt::scenario
