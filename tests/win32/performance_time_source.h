// Real time for the event loop on Windows: seconds from the performance counter since the
// source was made, and waits that block on the loop's condition variable until the moment
// comes or another thread posts an event.
#pragma once

#include <chrono>
#include <cmath>
#include <condition_variable>
#include <mutex>

#include "sim/basic_event_loop.h"
#include "win32/performance_counter.h"

namespace jelt::test {

class PerformanceTimeSource final : public sim::TimeSource {
 public:
  double Now() const override { return win32::PerformanceSeconds() - origin_s_; }
  // The loop asks again when a wait ends early.
  void BlockUntil(double moment, std::unique_lock<std::mutex>& lock,
                  std::condition_variable& wake) override {
    if (!std::isfinite(moment)) {
      wake.wait(lock);
      return;
    }
    const double left_s = moment - Now();
    if (left_s > 0) wake.wait_for(lock, std::chrono::duration<double>(left_s));
  }

 private:
  const double origin_s_ = win32::PerformanceSeconds();
};

}  // namespace jelt::test
