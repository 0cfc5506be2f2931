/*
 * Holds each program's posted messages and fired timers, and schedules turns of its message loop
 * as events of the world. Post and TimerFired queue a message, and Wake schedules a turn unless
 * one is pending. Turn runs the program's own loop, which takes messages with Take, or else
 * dispatches each waiting message itself, then marks the loop idle. ForgetProgram and the
 * destructor cancel the turns still scheduled.
 */
#include "sim/message_queues.h"

#include <algorithm>

namespace jelt::sim {

MessageQueues::~MessageQueues() {
  for (const auto& [process_id, queue] : queues_)
    loop_.Cancel(queue.turn);
}

void MessageQueues::SetMessageLoop(Dword process_id, std::function<void()> turn) {
  // Indexing creates the program's queue if it has none yet.
  queues_[process_id].message_loop = std::move(turn);
}

void MessageQueues::ForgetProgram(Dword process_id) {
  const auto it = queues_.find(process_id);
  if (it == queues_.end()) return;
  loop_.Cancel(it->second.turn);
  queues_.erase(it);
}

void MessageQueues::Post(Dword process_id, const Message& message) {
  queues_[process_id].posted.push_back(message);
  Wake(process_id);
}

void MessageQueues::TimerFired(Dword process_id, Hwnd window, Wparam timer_id, Lparam timer_proc) {
  auto& timers = queues_[process_id].timers;
  // A timer already waiting is not queued twice, so firing again before the program takes it
  // leaves one WM_TIMER.
  const bool waiting = std::any_of(timers.begin(), timers.end(), [&](const Message& m) {
    return m.window == window && m.wparam == timer_id;
  });
  if (!waiting) timers.push_back({window, platform::wm::kTimer, timer_id, timer_proc});
  Wake(process_id);
}

void MessageQueues::TimerKilled(Dword process_id, Hwnd window, Wparam timer_id) {
  const auto it = queues_.find(process_id);
  if (it == queues_.end()) return;
  std::erase_if(it->second.timers,
                [&](const Message& m) { return m.window == window && m.wparam == timer_id; });
}

std::optional<Message> MessageQueues::Take(Dword process_id) {
  const auto it = queues_.find(process_id);
  if (it == queues_.end()) return std::nullopt;
  Queue& queue = it->second;
  Message message;
  // Posted messages are taken before any timer, however early the timer fired.
  if (!queue.posted.empty()) {
    message = queue.posted.front();
    queue.posted.pop_front();
  } else if (!queue.timers.empty()) {
    message = queue.timers.front();
    // Timers are taken in the order they first fired.
    queue.timers.erase(queue.timers.begin());
  } else {
    return std::nullopt;
  }
  return message;
}

void MessageQueues::Wake(Dword process_id) {
  Queue& queue = queues_[process_id];
  // A turn already scheduled will take this message too, so at most one turn per program is
  // pending.
  if (queue.turn != 0) return;
  queue.turn = loop_.ScheduleWorld(loop_.Now(), [this, process_id] { Turn(process_id); });
}

void MessageQueues::Turn(Dword process_id) {
  const auto it = queues_.find(process_id);
  if (it == queues_.end()) return;
  if (it->second.message_loop) {
    // The loop is copied before it is called, so the function still exists if the call replaces or
    // erases the program's queue.
    const std::function<void()> turn = it->second.message_loop;
    turn();
  } else {
    // Take is asked again after each dispatch, so a message posted during dispatch is taken in
    // this same turn.
    while (const std::optional<Message> message = Take(process_id))
      dispatch_(*message);
  }
  // A program that leaves messages waiting takes them in the turn the next one brings, as
  // a program that stops calling GetMessageA leaves its queue as it is.
  const auto after = queues_.find(process_id);  // the program may have ended meanwhile
  if (after != queues_.end()) after->second.turn = 0;
}

}  // namespace jelt::sim
