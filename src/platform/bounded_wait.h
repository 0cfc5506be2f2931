// The one way the program waits for something another program does: a window that comes, a
// line the client takes, a menu that opens. Every such wait has a bound, looks again at a
// fixed interval, and says what runs meanwhile, so that no wait goes on for ever and each
// says all three in one place.
#pragma once

#include <functional>

#include "platform/event_loop.h"

namespace jelt::platform {

// What runs while a wait looks again: the program's own events as well (chat lines, timer
// ticks, a person's clicks), which may then run inside the wait; or only the other programs
// on the desktop, for a wait that must not be re-entered.
enum class Meanwhile { kAllEvents, kOtherProgramsOnly };

struct WaitBound {
  double limit_s;
  double interval_s;
  Meanwhile meanwhile = Meanwhile::kAllEvents;
};

// Asks `done` at once and then after each interval until it answers true or the limit has
// passed; returns its last answer. The last look falls on the limit itself, so an answer that
// comes just in time counts. `done` may act as well as look (press a key, then see whether it
// took), since it runs once per look.
bool WaitFor(EventLoop& loop, const WaitBound& bound, const std::function<bool()>& done);

// The same, for a search: keeps calling `find` until it gives something other than a
// default-constructed value (a window handle other than 0, say), and returns that, or the
// default when the limit passed.
template <typename T>
T WaitForValue(EventLoop& loop, const WaitBound& bound, const std::function<T()>& find) {
  T found{};
  WaitFor(loop, bound, [&] {
    found = find();
    return found != T{};
  });
  return found;
}

}  // namespace jelt::platform
