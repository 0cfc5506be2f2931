// Virtual time: a clock that moves only when the event loop waits, jumping straight to the
// next thing due. A scenario of an hour runs in milliseconds, and the same script gives the
// same run. With nothing due at all, a wait blocks until another thread posts an event.
#pragma once

#include "platform/clock.h"
#include "sim/time_source.h"

namespace jelt::sim {

class VirtualClock final : public platform::Clock, public TimeSource {
 public:
  // The local date and time at monotonic second 0.
  explicit VirtualClock(platform::LocalTime start);

  double Now() const override { return now_; }
  void BlockUntil(double moment, std::unique_lock<std::mutex>& lock,
                  std::condition_variable& wake) override;
  bool Passes() const override { return false; }

  double Monotonic() const override { return now_; }
  platform::LocalTime Local() const override;
  std::string TimeText() const override { return platform::UsTimeText(Local()); }
  std::string DateText() const override { return platform::UsDateText(Local()); }

 private:
  double now_ = 0;
  platform::LocalTime start_;
};

}  // namespace jelt::sim
