// How many kernel handles a process holds open, as the system's own handle table lists them.
// GetProcessHandleCount would say it, but Wine answers 0 for every process.
#pragma once

#include <windows.h>

#include <cstddef>
#include <optional>

namespace jelt::test {

// Nothing when the system would not list its handles.
std::optional<std::size_t> OpenHandleCount(DWORD process_id);

}  // namespace jelt::test
