// Explores worlds drawn at random from a seed (drawn_world.h): runs each script on the
// simulated desktop and checks the run's invariants (run_checks.h). Each script runs in a
// child process of its own under a watchdog of real time, so that a crash or a wait that
// never ends is reported with the script that made it, like any other broken invariant.
#pragma once

#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include "drawn_world.h"

namespace jelt::scenario {

// Runs the script in a program directory of its own, in a child process under the
// watchdog, and answers what broke, a line each: the invariants, a line of the script that
// could not be carried out, a crash or a run that did not end.
std::vector<std::string> CheckWorld(const DrawnWorld& world);

// Runs `count` scripts drawn from `seed`; the same count and seed always draw the same
// scripts and give the same verdicts. At the first script that breaks an invariant, prints
// it as a script that reproduces the run (`jelt-sim FILE`), headed by comments that name
// the seed, the script's number and what broke, and answers 1; otherwise prints one line
// and answers 0.
int Explore(long count, std::uint64_t seed, std::ostream& out);

}  // namespace jelt::scenario
