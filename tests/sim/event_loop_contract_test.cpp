#include "contracts/event_loop_contract.h"
#include "contracts/descriptor_watch_contract.h"

#include "sim/basic_event_loop.h"
#include "sim/real_time_source.h"
#include "sim/virtual_clock.h"

namespace jelt::test {
namespace {

// The simulated desktop's loop as jelt-sim runs it: time jumps to the next event.
struct VirtualTimeLoop {
  platform::EventLoop& Loop() { return loop; }
  void DropProgram() { loop.DropProgramEvents(); }

  sim::VirtualClock clock{platform::LocalTime{}};
  sim::BasicEventLoop loop{clock};
};

// The same loop as jelt runs it, blocking until the next event is due.
struct RealTimeLoop {
  platform::EventLoop& Loop() { return loop; }
  platform::DescriptorWatch& Descriptors() { return loop; }
  void DropProgram() { loop.DropProgramEvents(); }

  sim::RealTimeSource time;
  sim::BasicEventLoop loop{time};
};

INSTANTIATE_TYPED_TEST_SUITE_P(VirtualTime, EventLoopContract, VirtualTimeLoop);
INSTANTIATE_TYPED_TEST_SUITE_P(RealTime, EventLoopContract, RealTimeLoop);
INSTANTIATE_TYPED_TEST_SUITE_P(RealTime, DescriptorWatchContract, RealTimeLoop);

}  // namespace
}  // namespace jelt::test
