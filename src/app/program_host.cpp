#include "app/program_host.h"

namespace jelt::app {

namespace {

// Marks a step as running for as long as it runs, however it ends.
class StepFlag {
 public:
  explicit StepFlag(bool& flag) : flag_(flag) { flag_ = true; }
  StepFlag(const StepFlag&) = delete;
  StepFlag& operator=(const StepFlag&) = delete;
  ~StepFlag() { flag_ = false; }

 private:
  bool& flag_;
};

}  // namespace

void ProgramHost::Run(const std::function<void()>& step) {
  if (running_step_) {
    step();
    return;
  }
  bool ended = false;
  {
    const StepFlag flag(running_step_);
    ended = ports_.loop.RunStep(step);
  }
  if (!ended) return;
  const bool restart = hooks_.take_copy_request && hooks_.take_copy_request();
  TearDown();
  if (on_ended) on_ended(restart);
  if (restart) StartCopy(true);
}

void ProgramHost::StartCopy(bool minimised) {
  if (hooks_.starting_copy) hooks_.starting_copy(minimised);
  Run([this] {
    TearDown();
    program_ = std::make_unique<Program>(ports_);
    if (on_program) on_program(*program_);
    program_->Start();
  });
}

// The loop forgets the end only once the copy is gone, so that nothing of it runs between.
void ProgramHost::TearDown() {
  program_.reset();
  if (hooks_.torn_down) hooks_.torn_down();
  ports_.loop.ClearEnding();
}

}  // namespace jelt::app
