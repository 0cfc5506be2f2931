// Monotonic time from the performance counter: never set back, never jumps at midnight or
// when the clock is set, and runs on while the computer sleeps.
#pragma once

namespace jelt::win32 {

// Seconds since an arbitrary moment before the program started.
double PerformanceSeconds();

}  // namespace jelt::win32
