/*
 * Owns the running copy of the program and runs each piece of it through Run. Run catches the
 * copy's end, tears the copy down and, if asked, starts the next one. A flag marks the outermost
 * step, so nested steps run bare. The simulated system's exit hook is set in the constructor and
 * cleared in the destructor.
 */
#include "ui/session.h"

namespace jelt::ui {

namespace {

// Marks a step as running for as long as it runs, however it ends.
class StepFlag {
 public:
  // The destructor clears the flag even when the step throws, so the next Run is again outermost.
  explicit StepFlag(bool& flag) : flag_(flag) { flag_ = true; }
  StepFlag(const StepFlag&) = delete;
  StepFlag& operator=(const StepFlag&) = delete;
  ~StepFlag() { flag_ = false; }

 private:
  bool& flag_;
};

}  // namespace

// The simulated computer going down ends the program that runs on it.
Session::Session(sim::World& world, const app::Ports& ports) : world_(world), ports_(ports) {
  world_.system.on_exit_windows = [this](platform::ExitKind how) {
    if (on_event) on_event(how == platform::ExitKind::kReboot ? "[reboot]" : "[shutdown]");
    world_.process.End();
  };
}

Session::Session(sim::World& world, platform::UiHost& ui)
    : Session(world, app::Ports{world.desktop, world.loop, world.clock, world.profile, world.system,
                                world.sound, ui, world.process, world.random, world.files,
                                [&world] { return world.MakeMediaEngine(); }}) {}

Session::~Session() {
  world_.system.on_exit_windows = nullptr;
  TearDown();
}

void Session::Run(const std::function<void()>& step) {
  if (running_step_) {
    step();
    return;
  }
  try {
    const StepFlag flag(running_step_);
    step();
  } catch (const platform::ProgramEnded&) {
    const bool restart = world_.process.TakeCopyRequest();
    TearDown();
    if (on_event) on_event(restart ? "[restart]" : "[exit]");
    // The flag has already been cleared by now, so the new copy's own Run is outermost and catches
    // that copy's end.
    if (restart) StartCopy(true);
  }
}

platform::Form* Session::FindForm(std::string_view name) const {
  return program_ != nullptr ? program_->Forms().Find(name) : nullptr;
}

void Session::StartProgram() {
  StartCopy(false);
}

void Session::StartCopy(bool minimised) {
  world_.process.SetStartedMinimised(minimised);
  Run([this] {
    // Any earlier copy is destroyed and its pending events dropped before the new one is made.
    TearDown();
    program_ = std::make_unique<app::Program>(ports_);
    if (on_program) on_program(*program_);
    program_->Start();
  });
}

void Session::Wait(double seconds) {
  const double deadline = world_.loop.Now() + seconds;
  // When a step ends early because the program ended, Run catches it, and the loop waits again
  // toward the same deadline.
  while (world_.loop.Now() < deadline) {
    Run([&] { world_.loop.WaitUntil(deadline); });
  }
}

void Session::TearDown() {
  program_.reset();
  world_.loop.DropProgramEvents();
}

}  // namespace jelt::ui
