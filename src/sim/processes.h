// The programs running on the simulated desktop, each with an address space that other
// programs read through ReadProcessMemory, and a table of the process handles it holds, so
// that a test can check that every handle it opened was closed.
//
// Process ids count up from 0x410 in steps of four, handles from 0x104 in steps of four;
// neither is reused. Addresses are 32-bit and stable for a program's life.
#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/win32_types.h"
#include "sim/fault_plan.h"

namespace jelt::sim {

class Processes {
 public:
  explicit Processes(FaultPlan& faults) : faults_(faults) {}

  platform::Dword Start(std::string name);
  // Drops the program's memory and handles; its windows are the desktop's business.
  void End(platform::Dword process_id);
  bool Alive(platform::Dword process_id) const;

  // A block of the program's memory, zero-filled; 0 when the program is not running.
  std::uint32_t Allocate(platform::Dword process_id, std::size_t size);
  bool Write(platform::Dword process_id, std::uint32_t address, const void* data, std::size_t size);

  // A process handle that `holder` opens on `target`; 0 when either is not running.
  platform::Handle OpenHandle(platform::Dword holder, platform::Dword target,
                              platform::Dword access);
  bool CloseHandle(platform::Dword holder, platform::Handle handle);
  std::size_t OpenHandleCount(platform::Dword holder) const;
  // Reads the memory of the process a handle stands for, when the handle allows reading,
  // the whole range lies inside one block and the fault plan lets the read through.
  bool ReadThroughHandle(platform::Dword holder, platform::Handle handle, std::uint32_t address,
                         void* buffer, std::size_t size);

 private:
  struct ProcessHandle {
    platform::Dword target = 0;
    platform::Dword access = 0;
  };
  struct Process {
    std::string name;
    std::map<std::uint32_t, std::vector<std::uint8_t>> memory;  // by base address
    std::uint32_t next_address = 0x00410000;
    std::unordered_map<platform::Handle, ProcessHandle> handles;
  };

  Process* Find(platform::Dword process_id);
  // The bytes at [address, address + size) of a program's memory, or null when the range
  // does not lie inside one block.
  static std::uint8_t* Range(Process& process, std::uint32_t address, std::size_t size);

  FaultPlan& faults_;
  std::map<platform::Dword, Process> processes_;
  platform::Dword next_process_id_ = 0x0410;
  platform::Handle next_handle_ = 0x0104;
};

}  // namespace jelt::sim
