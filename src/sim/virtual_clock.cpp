/*
 * BlockUntil jumps now_ straight to the moment instead of waiting, never moving it backward. It
 * waits on the condition variable only for an infinite moment. Local adds now_ seconds to the
 * start time.
 */
#include "sim/virtual_clock.h"

#include <cmath>

namespace jelt::sim {

VirtualClock::VirtualClock(platform::LocalTime start) : start_(start) {}

void VirtualClock::BlockUntil(double moment, std::unique_lock<std::mutex>& lock,
                              std::condition_variable& wake) {
  if (!std::isfinite(moment)) {
    wake.wait(lock);
  } else if (moment > now_) {
    now_ = moment;
  }
}

platform::LocalTime VirtualClock::Local() const {
  return platform::LocalTimeAfter(start_, now_);
}

}  // namespace jelt::sim
