/*
 * Counts a process's handles by asking ntdll's NtQuerySystemInformation, found at run time, for
 * the system-wide handle table and counting the entries whose process id matches.
 */
#include "open_handles.h"

#include <winternl.h>

#include <algorithm>
#include <vector>

namespace jelt::test {

namespace {

// SystemHandleInformation (16): the table of every open handle of every process, an entry
// each. winternl.h names neither the class nor its entries.
constexpr auto kSystemHandleInformation = static_cast<SYSTEM_INFORMATION_CLASS>(16);

// Entries are read by index from the raw buffer, so this layout must match the system's entry byte
// for byte; only process_id is used.
struct HandleEntry {
  ULONG process_id;
  UCHAR object_type;
  UCHAR flags;
  USHORT handle;
  PVOID object;
  ACCESS_MASK granted_access;
};

struct HandleTable {
  ULONG count;
  HandleEntry entries[1];
};

// On this status the buffer was too small, and the loop grows it and asks again.
constexpr LONG kInfoLengthMismatch = static_cast<LONG>(0xC0000004);

using QueryFunction = LONG(NTAPI*)(SYSTEM_INFORMATION_CLASS, PVOID, ULONG, PULONG);

}  // namespace

std::optional<std::size_t> OpenHandleCount(DWORD process_id) {
  const auto query = reinterpret_cast<QueryFunction>(reinterpret_cast<void (*)()>(
      GetProcAddress(GetModuleHandleW(L"ntdll.dll"), "NtQuerySystemInformation")));
  if (query == nullptr) return std::nullopt;
  std::vector<unsigned char> buffer(1 << 16);
  for (;;) {
    ULONG needed = 0;
    const LONG status =
        query(kSystemHandleInformation, buffer.data(), static_cast<ULONG>(buffer.size()), &needed);
    if (status == kInfoLengthMismatch) {
      // Takes double the size or the size asked plus 4096, whichever is larger, since the table
      // can grow between calls; 65,536 bytes with 100,000 asked gives 131,072.
      buffer.resize(std::max<std::size_t>(buffer.size() * 2, needed + 4096));
      continue;
    }
    // Any other negative status is a failure, and the caller gets nothing.
    if (status < 0) return std::nullopt;
    break;
  }
  const auto* table = reinterpret_cast<const HandleTable*>(buffer.data());
  std::size_t count = 0;
  for (ULONG i = 0; i < table->count; ++i) {
    if (table->entries[i].process_id == process_id) ++count;
  }
  return count;
}

}  // namespace jelt::test
