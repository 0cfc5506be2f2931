/*
 * Keeps real time for the loop. Now measures steady-clock seconds since origin_, and BlockUntil
 * turns a moment in those same seconds back into a steady-clock deadline for the
 * condition-variable wait.
 */
#include "sim/real_time_source.h"

#include <cmath>

namespace jelt::sim {

double RealTimeSource::Now() const {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - origin_).count();
}

void RealTimeSource::BlockUntil(double moment, std::unique_lock<std::mutex>& lock,
                                std::condition_variable& wake) {
  if (!std::isfinite(moment)) {
    wake.wait(lock);
    return;
  }
  // Moment 2.5 becomes origin_ plus 2.5 s, cast to the clock's own tick, so the deadline and Now
  // share one origin.
  const auto deadline = origin_ + std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                                      std::chrono::duration<double>(moment));
  wake.wait_until(lock, deadline);
}

}  // namespace jelt::sim
