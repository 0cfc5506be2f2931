#include "sim/basic_event_loop.h"

#include <poll.h>
#include <sys/eventfd.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cmath>
#include <cstdint>

namespace jelt::sim {

BasicEventLoop::~BasicEventLoop() {
  if (wake_fd_ >= 0) ::close(wake_fd_);
}

void BasicEventLoop::Post(Task task) {
  ScheduleAt(Now(), std::move(task));
}

BasicEventLoop::TaskId BasicEventLoop::ScheduleAt(double when, Task task) {
  return Schedule(when, std::move(task), Lane::kProgram);
}

BasicEventLoop::TaskId BasicEventLoop::ScheduleWorld(double when, Task task) {
  return Schedule(when, std::move(task), Lane::kWorld);
}

BasicEventLoop::TaskId BasicEventLoop::Schedule(double when, Task task, Lane lane) {
  std::lock_guard lock(mutex_);
  const Key key{std::max(when, time_.Now()), next_id_++};
  (lane == Lane::kProgram ? program_ : world_).emplace(key, std::move(task));
  index_.emplace(key.id, std::pair{key, lane});
  wake_.notify_all();
  RingLocked();
  return key.id;
}

void BasicEventLoop::Cancel(TaskId id) {
  std::lock_guard lock(mutex_);
  const auto it = index_.find(id);
  if (it == index_.end()) return;
  const auto [key, lane] = it->second;
  (lane == Lane::kProgram ? program_ : world_).erase(key);
  index_.erase(it);
}

void BasicEventLoop::DropProgramEvents() {
  std::lock_guard lock(mutex_);
  for (const auto& [key, task] : program_)
    index_.erase(key.id);
  program_.clear();
}

std::size_t BasicEventLoop::PendingCount() const {
  std::lock_guard lock(mutex_);
  return program_.size() + world_.size();
}

void BasicEventLoop::Pass(bool program_too) {
  HandleReadyDescriptors();
  std::unique_lock lock(mutex_);
  const double now = time_.Now();
  const TaskId limit = next_id_;
  // Within a lane the events that were due when the pass began come first, so it is
  // enough to look at the head of each lane.
  const auto due = [&](const Queue& queue) {
    if (queue.empty()) return false;
    const Key& key = queue.begin()->first;
    return key.when <= now && key.id < limit;
  };
  for (;;) {
    const bool world_due = due(world_);
    // Nothing more of a program that has ended runs; its host drops what it left queued.
    const bool program_due = program_too && !Ending() && due(program_);
    if (!world_due && !program_due) return;
    Queue& queue = world_due && program_due
                       ? (program_.begin()->first < world_.begin()->first ? program_ : world_)
                       : (world_due ? world_ : program_);
    const auto first = queue.begin();
    Task task = std::move(first->second);
    index_.erase(first->first.id);
    queue.erase(first);
    lock.unlock();
    task();
    lock.lock();
  }
}

double BasicEventLoop::NextMoment(bool program_too) const {
  double next = kForever;
  if (!world_.empty()) next = world_.begin()->first.when;
  if (program_too && !program_.empty()) next = std::min(next, program_.begin()->first.when);
  return next;
}

void BasicEventLoop::DoEvents() {
  Pass(true);
  RaiseIfEnding();
}

void BasicEventLoop::WaitLoop(double deadline, bool program_too) {
  RaiseIfEnding();
  while (time_.Now() < deadline) {
    Pass(program_too);
    RaiseIfEnding();
    std::unique_lock lock(mutex_);
    if (time_.Now() >= deadline) return;
    const double next = NextMoment(program_too);
    if (next <= time_.Now()) continue;  // queued during the pass: take it in the next one
    Block(std::min(next, deadline), lock);
  }
}

void BasicEventLoop::WaitUntil(double deadline) {
  WaitLoop(deadline, true);
}

void BasicEventLoop::SleepUntil(double deadline) {
  WaitLoop(deadline, false);
}

void BasicEventLoop::RunUntil(const std::function<bool()>& done) {
  RaiseIfEnding();
  while (!done || !done()) {
    Pass(true);
    RaiseIfEnding();
    if (done && done()) return;
    std::unique_lock lock(mutex_);
    const double next = NextMoment(true);
    if (next <= time_.Now()) continue;
    Block(next, lock);
  }
}

// Every loop of this one looks at the end after each pass; a wait blocked on another thread's
// behalf has nothing to return to sooner.
void BasicEventLoop::QuitLoops() {
  std::lock_guard lock(mutex_);
  wake_.notify_all();
  RingLocked();
}

BasicEventLoop::WatchId BasicEventLoop::Watch(Ask ask, Handler handler) {
  if (wake_fd_ < 0) {
    std::lock_guard lock(mutex_);
    wake_fd_ = ::eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC);
  }
  const WatchId id = next_watch_++;
  watches_.emplace(id, Watcher{std::move(ask), std::move(handler)});
  return id;
}

void BasicEventLoop::Unwatch(WatchId id) {
  watches_.erase(id);
}

void BasicEventLoop::RingLocked() {
  if (!polling_ || wake_fd_ < 0) return;
  const std::uint64_t one = 1;
  // A full counter still wakes the poll, so a failed write loses nothing.
  [[maybe_unused]] const ssize_t written = ::write(wake_fd_, &one, sizeof one);
}

std::vector<std::pair<BasicEventLoop::WatchId, platform::Readiness>> BasicEventLoop::PollWatches(
    int timeout_ms) {
  std::vector<pollfd> looked_at;
  std::vector<WatchId> owners;
  // Asking may watch or unwatch, so the watches are asked by id.
  std::vector<WatchId> ids;
  for (const auto& [id, watcher] : watches_)
    ids.push_back(id);
  for (const WatchId id : ids) {
    const auto it = watches_.find(id);
    if (it == watches_.end()) continue;
    const platform::Interest interest = it->second.ask();
    if (interest.descriptor < 0 || !interest.wants.Any()) continue;
    const short events = static_cast<short>((interest.wants.readable ? POLLIN : 0) |
                                            (interest.wants.writable ? POLLOUT : 0));
    looked_at.push_back({static_cast<int>(interest.descriptor), events, 0});
    owners.push_back(id);
  }
  const bool with_wake = timeout_ms != 0 && wake_fd_ >= 0;
  if (with_wake) looked_at.push_back({wake_fd_, POLLIN, 0});
  std::vector<std::pair<WatchId, platform::Readiness>> ready;
  if (looked_at.empty()) return ready;
  if (::poll(looked_at.data(), looked_at.size(), timeout_ms) <= 0) return ready;
  if (with_wake && (looked_at.back().revents & POLLIN) != 0) {
    std::uint64_t count = 0;
    [[maybe_unused]] const ssize_t got = ::read(wake_fd_, &count, sizeof count);
  }
  for (std::size_t i = 0; i < owners.size(); ++i) {
    const short got = looked_at[i].revents;
    if (got == 0) continue;
    // A descriptor that was closed under its watch is reported readable too: the read finds
    // out.
    ready.push_back({owners[i],
                     {.readable = (got & (POLLIN | POLLHUP | POLLERR | POLLNVAL)) != 0,
                      .writable = (got & POLLOUT) != 0}});
  }
  return ready;
}

void BasicEventLoop::HandleReadyDescriptors() {
  if (watches_.empty() || Ending()) return;
  for (const auto& [id, readiness] : PollWatches(0)) {
    if (Ending()) return;
    const auto it = watches_.find(id);
    if (it == watches_.end()) continue;  // unwatched by an earlier handler
    // The handler may unwatch itself, which would destroy it while it runs.
    const Handler handler = it->second.handler;
    handler(readiness);
  }
}

void BasicEventLoop::Block(double moment, std::unique_lock<std::mutex>& lock) {
  if (watches_.empty()) {
    time_.BlockUntil(moment, lock, wake_);
    return;
  }
  if (!time_.Passes()) {
    // Virtual time jumps only when no socket is ready now: the events of a moment can make
    // one ready, and the next pass of the same moment handles it.
    lock.unlock();
    const bool ready = !PollWatches(0).empty();
    lock.lock();
    if (!ready) time_.BlockUntil(moment, lock, wake_);
    return;
  }
  int timeout_ms = -1;
  if (std::isfinite(moment)) {
    const double left_ms = std::ceil((moment - time_.Now()) * 1000.0);
    timeout_ms = static_cast<int>(std::clamp(left_ms, 0.0, static_cast<double>(INT_MAX)));
  }
  // From here on a task queued from another thread rings the wake-up, which poll() watches.
  polling_ = true;
  lock.unlock();
  // The descriptors ready now are handled by the next pass, which looks again.
  PollWatches(timeout_ms);
  lock.lock();
  polling_ = false;
}

}  // namespace jelt::sim
