// What a socket waits for, and what it is ready for: an event loop watches a descriptor for
// the one and reports the other. The loop reports an error or a hang-up as readable, so that
// the next read finds out what happened.
#pragma once

namespace jelt::irc {

struct Readiness {
  bool readable = false;
  bool writable = false;
  bool operator==(const Readiness&) const = default;
};

}  // namespace jelt::irc
