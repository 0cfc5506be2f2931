/*
 * Tracks the running programs with their memory blocks and held handles, and lets one program read
 * another's memory. Start and End add and drop programs; Allocate hands out blocks that Write and
 * ReadThroughHandle reach through Range. OpenHandle records, in the holder's table, which program
 * a handle stands for and with what access, and a read checks the handle, the target, the fault
 * plan and the range in turn.
 */
#include "sim/processes.h"

#include <cstring>

namespace jelt::sim {

using platform::Dword;
using platform::Handle;

Dword Processes::Start(std::string name) {
  const Dword id = next_process_id_;
  // Ids step by four, and End does not give any back, so none is reused.
  next_process_id_ += 4;
  processes_[id].name = std::move(name);
  return id;
}

void Processes::End(Dword process_id) {
  processes_.erase(process_id);
}

bool Processes::Alive(Dword process_id) const {
  return processes_.count(process_id) != 0;
}

Processes::Process* Processes::Find(Dword process_id) {
  const auto it = processes_.find(process_id);
  return it == processes_.end() ? nullptr : &it->second;
}

std::uint32_t Processes::Allocate(Dword process_id, std::size_t size) {
  Process* process = Find(process_id);
  if (process == nullptr) return 0;
  const std::uint32_t address = process->next_address;
  // Assigning fills the block with zeros; a size of zero still gets its own address.
  process->memory[address].assign(size, 0);
  // Keep allocations apart and aligned, like a heap would.
  process->next_address += static_cast<std::uint32_t>((size + 0x1F) & ~std::size_t{0xF});
  return address;
}

std::uint8_t* Processes::Range(Process& process, std::uint32_t address, std::size_t size) {
  // upper_bound finds the first block starting after the address; only the block before it can
  // hold the address.
  auto block = process.memory.upper_bound(address);
  if (block == process.memory.begin()) return nullptr;
  --block;
  const std::size_t offset = address - block->first;
  // A range running past its block's end fails even when another block follows, so no read or
  // write spans two blocks.
  if (offset + size > block->second.size()) return nullptr;
  return block->second.data() + offset;
}

bool Processes::Write(Dword process_id, std::uint32_t address, const void* data, std::size_t size) {
  Process* process = Find(process_id);
  std::uint8_t* bytes = process == nullptr ? nullptr : Range(*process, address, size);
  if (bytes == nullptr) return false;
  std::memcpy(bytes, data, size);
  return true;
}

Handle Processes::OpenHandle(Dword holder, Dword target, Dword access) {
  Process* process = Find(holder);
  // The target must be running only when the handle is opened; each read checks it again.
  if (process == nullptr || !Alive(target)) return 0;
  const Handle handle = next_handle_;
  // Handles are numbered across all holders, so no two programs hold the same number.
  next_handle_ += 4;
  process->handles[handle] = ProcessHandle{target, access};
  return handle;
}

bool Processes::CloseHandle(Dword holder, Handle handle) {
  Process* process = Find(holder);
  return process != nullptr && process->handles.erase(handle) != 0;
}

std::size_t Processes::OpenHandleCount(Dword holder) const {
  const auto it = processes_.find(holder);
  return it == processes_.end() ? 0 : it->second.handles.size();
}

bool Processes::ReadThroughHandle(Dword holder, Handle handle, std::uint32_t address, void* buffer,
                                  std::size_t size) {
  Process* process = Find(holder);
  if (process == nullptr) return false;
  const auto held = process->handles.find(handle);
  if (held == process->handles.end() ||
      (held->second.access & platform::access::kProcessVmRead) == 0) {
    return false;
  }
  Process* target = Find(held->second.target);
  // A read fails once the target has ended, and the fault plan is asked only for a target that is
  // still running.
  if (target == nullptr || faults_.MemoryReadFails(held->second.target)) return false;
  const std::uint8_t* bytes = Range(*target, address, size);
  if (bytes == nullptr) return false;
  std::memcpy(buffer, bytes, size);
  return true;
}

}  // namespace jelt::sim
