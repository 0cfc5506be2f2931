// The program's end as it unwinds: thrown by Process::End, it unwinds every handler and wait
// of the program up to its host, which then tears the program down: the program is gone at
// once, and nothing runs after. It never crosses a frame that the system owns (EventLoop
// says how).
#pragma once

namespace jelt::platform {

struct ProgramEnded {};

}  // namespace jelt::platform
