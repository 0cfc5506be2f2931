/*
 * Loops between asking a condition and letting the event loop wait, so that no wait passes its
 * deadline.
 */
#include "platform/bounded_wait.h"

#include <algorithm>

namespace jelt::platform {

bool WaitFor(EventLoop& loop, const WaitBound& bound, const std::function<bool()>& done) {
  const double deadline = loop.Now() + bound.limit_s;
  for (;;) {
    if (done()) return true;
    if (loop.Now() >= deadline) return false;
    // The wait is clamped to the deadline: with limit 1 s and interval 0.3 s, the looks fall at 0,
    // 0.3, 0.6, 0.9 and 1.0 s.
    const double next = std::min(loop.Now() + bound.interval_s, deadline);
    if (bound.meanwhile == Meanwhile::kAllEvents) {
      loop.WaitUntil(next);
    } else {
      loop.SleepUntil(next);
    }
  }
}

}  // namespace jelt::platform
