/*
 * Decides which simulated failures happen. A memory read, file open or file write fails when its
 * target is in a set, or, once DrawFrom has given a random source, when a draw falls under the
 * odds. Chat-client faults are not acted on here; they go to the client sink as string commands.
 * The lasting ones are remembered so LastingClientFaults can give them again. Window walks can be
 * told to pass over a window a counted number of times.
 */
#include "sim/fault_plan.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>

namespace jelt::sim {

namespace {

std::string PlainPath(const std::string& path) {
  // Paths are made absolute and normalised so that different spellings of one file share an entry,
  // and the error_code keeps a bad path from throwing.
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

std::string Flag(bool flag) {
  return flag ? "1" : "0";
}

}  // namespace

FaultPlan::~FaultPlan() {
  // Close commands still scheduled are cancelled, so they never run after the plan is gone.
  for (const platform::EventLoop::TaskId task : planned_closes_)
    loop_.Cancel(task);
}

bool FaultPlan::MemoryReadFails(platform::Dword process_id) {
  return failing_reads_.count(process_id) != 0 || Draws(odds_.memory_read_fails);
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

void FaultPlan::IgnoreEnterPresses(int presses) {
  // A negative count is sent as 0.
  TellClient({"slow", std::to_string(std::max(presses, 0))});
}

void FaultPlan::RefuseLines(bool refuse) {
  refusing_lines_ = refuse;
  TellClient({"refuse", Flag(refuse)});
}

void FaultPlan::TearTranscriptReads(int reads) {
  TellClient({"torn", std::to_string(std::max(reads, 0))});
}

bool FaultPlan::PassedOverByWalk(platform::Hwnd window) {
  if (passed_over_.empty()) return false;
  const auto it = passed_over_.find(window);
  if (it == passed_over_.end()) return false;
  // Each pass-over uses one walk, and at zero the entry goes. PassOverInWalks(w, 2) makes w passed
  // over in two walks.
  if (--it->second == 0) passed_over_.erase(it);
  return true;
}

void FaultPlan::PassOverInWalks(platform::Hwnd window, int walks) {
  // A count of 0 or less leaves any earlier count as it was.
  if (walks > 0) passed_over_[window] = walks;
}

void FaultPlan::GiveStartsBackwards(bool backwards) {
  starts_backwards_ = backwards;
  TellClient({"backwards", Flag(backwards)});
}

void FaultPlan::IgnoreLinks(bool ignore) {
  ignoring_links_ = ignore;
  TellClient({"nolink", Flag(ignore)});
}

void FaultPlan::CloseClientAt(double when) {
  planned_closes_.push_back(loop_.ScheduleWorld(when, [this] { TellClient({"close"}); }));
}

void FaultPlan::DrawFrom(platform::Random& random, const FaultOdds& odds) {
  random_ = &random;
  odds_ = odds;
  char enter[32], close[32];
  // The odds are printed with 17 significant digits, enough to carry a double exactly.
  std::snprintf(enter, sizeof enter, "%.17g", odds.enter_press_ignored);
  std::snprintf(close, sizeof close, "%.17g", odds.client_closes);
  // When neither client odds is positive, the client is told nothing and client_odds_ keeps its
  // earlier value.
  if (odds.enter_press_ignored <= 0 && odds.client_closes <= 0) return;
  // A seed drawn from the shared random source goes to the client with both odds.
  client_odds_ = {"odds", std::to_string(random.Next()), enter, close};
  TellClient(client_odds_);
}

std::vector<std::vector<std::string>> FaultPlan::LastingClientFaults() const {
  std::vector<std::vector<std::string>> faults = {{"refuse", Flag(refusing_lines_)},
                                                  {"nolink", Flag(ignoring_links_)},
                                                  {"backwards", Flag(starts_backwards_)}};
  if (!client_odds_.empty()) faults.push_back(client_odds_);
  return faults;
}

void FaultPlan::TellClient(const std::vector<std::string>& fault) {
  if (client_sink_) client_sink_(fault);
}

bool FaultPlan::Draws(double odds) {
  // Without a random source, or with odds of zero or less, no fault is drawn.
  return random_ != nullptr && odds > 0 && random_->NextFraction() < odds;
}

}  // namespace jelt::sim
