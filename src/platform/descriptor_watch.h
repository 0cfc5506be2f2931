// Sockets in the program's one event loop: a watch asks, each time the loop is about to wait,
// which descriptor to look at and for what, and is handled when the descriptor is ready for
// it. The loop watches level-triggered: a descriptor that stays ready is handled again on the
// next pass, so a handler may take only part of what waits. Asking anew before every wait
// lets a connection change its descriptor or its wishes after each handling without telling
// the loop.
//
// On Linux the descriptors join poll() beside the loop's wake-up; on Windows a socket's
// WSAEventSelect event would join the handles of the message loop's wait. Every wait of the
// loop (WaitUntil, SleepUntil, RunUntil, a pass of DoEvents) looks at the watched
// descriptors: a socket belongs to the world around the program, like the other programs on
// the desktop, and what it brings for the program the handler posts as the program's event.
// Watching, asking and handling all happen on the loop's own thread.
#pragma once

#include <cstdint>
#include <functional>

namespace jelt::platform {

// What a descriptor is watched for, and what it is ready for. An error or a hang-up is
// reported as readable, so that the next read finds out what happened.
struct Readiness {
  bool readable = false;
  bool writable = false;
  bool Any() const { return readable || writable; }
  bool operator==(const Readiness&) const = default;
};

// What a watch wants at the moment: nothing is looked at for a negative descriptor or an
// empty wish. A socket handle of Windows fits the same integer.
struct Interest {
  std::intptr_t descriptor = -1;
  Readiness wants;
};

class DescriptorWatch {
 public:
  using WatchId = std::uint64_t;
  using Ask = std::function<Interest()>;
  using Handler = std::function<void(Readiness ready)>;

  virtual ~DescriptorWatch() = default;

  // Starts watching: `ask` is asked before each wait, `handler` runs when the descriptor is
  // ready for some of what was asked, told which. Both run on the loop's thread only.
  virtual WatchId Watch(Ask ask, Handler handler) = 0;
  // Stops watching; the handler is not called again, even later in the pass that is running
  // it. Unknown or stopped watches are ignored.
  virtual void Unwatch(WatchId id) = 0;
};

}  // namespace jelt::platform
