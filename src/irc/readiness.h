// What a socket waits for, and what it is ready for: the event loop's own notion
// (platform/descriptor_watch.h), so that a connection's wishes go to the loop as they are.
#pragma once

#include "platform/descriptor_watch.h"

namespace jelt::irc {

using Readiness = platform::Readiness;

}  // namespace jelt::irc
