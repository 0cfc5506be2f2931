#include "sim/fault_plan.h"

namespace jelt::sim {

FaultPlan::~FaultPlan() {
  for (const platform::EventLoop::TaskId task : planned_closes_)
    loop_.Cancel(task);
}

bool FaultPlan::EnterPressIgnored() {
  if (refusing_lines_) return true;
  if (ignored_enters_ > 0) {
    --ignored_enters_;
    return true;
  }
  return Draws(odds_.enter_press_ignored);
}

bool FaultPlan::MemoryReadFails(platform::Dword process_id) {
  return failing_reads_.count(process_id) != 0 || Draws(odds_.memory_read_fails);
}

bool FaultPlan::ClientClosesNow() {
  if (close_due_) {
    close_due_ = false;
    return true;
  }
  return Draws(odds_.client_closes);
}

void FaultPlan::FailMemoryReads(platform::Dword process_id, bool fail) {
  if (fail) {
    failing_reads_.insert(process_id);
  } else {
    failing_reads_.erase(process_id);
  }
}

void FaultPlan::CloseClientAt(double when) {
  planned_closes_.push_back(loop_.ScheduleWorld(when, [this] { CloseDue(); }));
}

void FaultPlan::CloseDue() {
  close_due_ = true;
  if (wake_client_) wake_client_();
}

void FaultPlan::DrawFrom(platform::Random& random, const FaultOdds& odds) {
  random_ = &random;
  odds_ = odds;
}

bool FaultPlan::Draws(double odds) {
  return random_ != nullptr && odds > 0 && random_->NextFraction() < odds;
}

}  // namespace jelt::sim
