// Where the simulation's event loop takes its time from, and how it waits for it: virtual
// time for the scenario runner and the tests, real time for jelt.
#pragma once

#include <condition_variable>
#include <mutex>

namespace jelt::sim {

class TimeSource {
 public:
  virtual ~TimeSource() = default;
  virtual double Now() const = 0;
  // Waits until the moment, or until `wake` is notified (another thread posted an event);
  // an infinite moment waits for the notification alone. Called with `lock` held; may release
  // it while it waits. The loop asks the time again afterwards, so an early return is fine.
  virtual void BlockUntil(double moment, std::unique_lock<std::mutex>& lock,
                          std::condition_variable& wake) = 0;
  // Whether time passes by itself while the loop blocks. Only then can a watched socket
  // become ready in the middle of a wait; virtual time moves only when the loop moves it, so
  // the loop looks at its sockets between the moments instead.
  virtual bool Passes() const = 0;
};

}  // namespace jelt::sim
