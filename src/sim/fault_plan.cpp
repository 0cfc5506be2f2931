#include "sim/fault_plan.h"

#include <filesystem>

namespace jelt::sim {

namespace {

std::string PlainPath(const std::string& path) {
  std::error_code error;
  return std::filesystem::absolute(path, error).lexically_normal().string();
}

template <typename Key>
void SetMember(std::set<Key>& set, const Key& key, bool member) {
  if (member) {
    set.insert(key);
  } else {
    set.erase(key);
  }
}

}  // namespace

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

bool FaultPlan::TranscriptReadTorn() {
  if (torn_reads_ == 0) return false;
  --torn_reads_;
  return true;
}

bool FaultPlan::ClientClosesNow() {
  if (close_due_) {
    close_due_ = false;
    return true;
  }
  return Draws(odds_.client_closes);
}

bool FaultPlan::FileOpenFails(const std::string& path) {
  return failing_opens_.count(PlainPath(path)) != 0 || Draws(odds_.file_open_fails);
}

bool FaultPlan::FileWriteFails(const std::string& path) {
  return failing_writes_.count(PlainPath(path)) != 0 || Draws(odds_.file_write_fails);
}

void FaultPlan::FailMemoryReads(platform::Dword process_id, bool fail) {
  SetMember(failing_reads_, process_id, fail);
}

void FaultPlan::FailFileOpens(const std::string& path, bool fail) {
  SetMember(failing_opens_, PlainPath(path), fail);
}

void FaultPlan::FailFileWrites(const std::string& path, bool fail) {
  SetMember(failing_writes_, PlainPath(path), fail);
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
