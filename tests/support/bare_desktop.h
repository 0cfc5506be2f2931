// A simulated desktop in virtual time with no program on it yet, for the tests of the
// desktop itself and of the programs that run on it.
#pragma once

#include "sim/basic_event_loop.h"
#include "sim/desktop.h"
#include "sim/fault_plan.h"
#include "sim/virtual_clock.h"

namespace jelt::test {

struct BareDesktop {
  void Wait(double seconds) { loop.WaitUntil(loop.Now() + seconds); }

  sim::VirtualClock clock{platform::LocalTime{}};
  sim::BasicEventLoop loop{clock};
  sim::FaultPlan faults{loop};
  sim::Desktop desktop{loop, faults};
};

}  // namespace jelt::test
