// What the lines of a world script act on: the simulated world, the copies of the program
// that run in it, and the view that answers their boxes; with the checks that the verbs
// share before they act on the clock or on a window of the program.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "file_verbs.h"
#include "platform/form.h"
#include "program_side.h"
#include "ui/headless/headless_ui.h"
#include "world/session.h"
#include "world/world.h"

namespace jelt::scenario {

class Stage {
 private:
  // What a stage of its own holds: a world, the view that answers the program's boxes, and
  // the copies of the program.
  struct Owned {
    explicit Owned(const sim::WorldOptions& options) : world(options), session(world, ui) {}
    sim::World world;
    ui::HeadlessUi ui{&world.loop, world.Options().screen};
    world::Session session;
  };
  std::unique_ptr<Owned> owned_;

 public:
  // A world of its own, in virtual time.
  explicit Stage(const sim::WorldOptions& options);
  // The world and the program's copies of a host that shows them to a person (jelt), who
  // answers the boxes himself: the lines that answer boxes are refused.
  Stage(sim::World& world, world::Session& session);
  Stage(const Stage&) = delete;
  Stage& operator=(const Stage&) = delete;

  sim::World& world;
  world::Session& session;
  // The view that answers the program's boxes; null on a host's stage.
  ui::HeadlessUi* const ui;

  // The moment that many seconds from now; nullopt, with the error, past the longest run.
  std::optional<double> Later(double seconds, std::string& error) const;

  // The program where a person reaches it: its windows and boxes.
  ProgramSide program_side;
  // The disk, where the world's own steps change files.
  FileSide file_side;

  // A line put off by "at" that failed while time passed: the first one is kept, with its
  // number, for the run to report once the line during which it failed is over.
  void FailLater(int number, const std::string& error);
  std::optional<std::pair<int, std::string>> TakeLaterError();

 private:
  std::optional<std::pair<int, std::string>> later_error_;
};

}  // namespace jelt::scenario
