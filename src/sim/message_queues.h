// The message queue of each program on the simulated desktop, and the turns of its message
// loop that empty it.
//
// A posted message waits in its program's queue until the program takes it. The programs
// share the one thread, so a program's message loop cannot block in GetMessageA: instead,
// when a message arrives for a program whose loop is idle, a turn of that loop is scheduled
// as an event of the world, and the turn takes messages until none is left (a message posted
// meanwhile is taken in the same turn). A program that gives no loop of its own has each
// message dispatched in order.
//
// A window timer that fires leaves one WM_TIMER in its program's queue until the program
// takes it, however often it fires meanwhile, and it is taken only when no posted message
// waits, as Windows keeps timers at the lowest priority.
#pragma once

#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <vector>

#include "sim/basic_event_loop.h"
#include "sim/window_tree.h"

namespace jelt::sim {

struct Message {
  Hwnd window = 0;
  Uint message = 0;
  Wparam wparam = 0;
  Lparam lparam = 0;
  // The program that posted it; 0 for a timer's.
  Dword sender = 0;
};

class MessageQueues {
 public:
  using Dispatch = std::function<void(const Message&)>;

  MessageQueues(BasicEventLoop& loop, Dispatch dispatch)
      : loop_(loop), dispatch_(std::move(dispatch)) {}
  ~MessageQueues();
  MessageQueues(const MessageQueues&) = delete;
  MessageQueues& operator=(const MessageQueues&) = delete;

  // The program's message loop: one turn takes the messages waiting with Take.
  void SetMessageLoop(Dword process_id, std::function<void()> turn);
  void ForgetProgram(Dword process_id);

  void Post(Dword process_id, const Message& message);
  // A timer fired; its WM_TIMER carries the timer's id and, for a timer with a procedure of
  // its own, that procedure in lparam.
  void TimerFired(Dword process_id, Hwnd window, Wparam timer_id, Lparam timer_proc);
  // A timer was killed: a WM_TIMER of it still waiting is taken back.
  void TimerKilled(Dword process_id, Hwnd window, Wparam timer_id);

  // The next message of the program: posted messages in order, then fired timers.
  std::optional<Message> Take(Dword process_id);

 private:
  struct Queue {
    std::deque<Message> posted;
    std::vector<Message> timers;
    std::function<void()> message_loop;
    platform::EventLoop::TaskId turn = 0;  // a scheduled turn, 0 when the loop is idle
  };

  void Wake(Dword process_id);
  void Turn(Dword process_id);

  BasicEventLoop& loop_;
  Dispatch dispatch_;
  std::map<Dword, Queue> queues_;
};

}  // namespace jelt::sim
