/*
 * Keeps every registered class in one vector: system classes under process id 0 and each program's
 * under its own. Find looks among the caller's classes first and the system's second, so a
 * program's class hides a system class of the same name.
 */
#include "sim/window_classes.h"

#include <algorithm>

namespace jelt::sim {

namespace {

constexpr Dword kSystem = 0;

}  // namespace

std::uint16_t WindowClasses::Register(Dword process_id, std::string_view name,
                                      WindowProc procedure) {
  // Only the same program's class counts as a duplicate; a system class of that name does not.
  if (Lookup(process_id, name) != nullptr) return 0;
  classes_.push_back({process_id, std::string(name), std::move(procedure)});
  // Returns the atom before the increment: 0xC000 first, then 0xC001. System registrations use up
  // atoms too.
  return next_atom_++;
}

void WindowClasses::RegisterSystem(std::string_view name, WindowProc procedure) {
  Register(kSystem, name, std::move(procedure));
}

void WindowClasses::ForgetProgram(Dword process_id) {
  std::erase_if(classes_, [&](const Class& c) { return c.process_id == process_id; });
}

const WindowProc* WindowClasses::Find(Dword process_id, std::string_view name) const {
  const Class* found = Lookup(process_id, name);
  if (found == nullptr) found = Lookup(kSystem, name);
  return found == nullptr ? nullptr : &found->procedure;
}

const WindowClasses::Class* WindowClasses::Lookup(Dword process_id, std::string_view name) const {
  const auto it = std::find_if(classes_.begin(), classes_.end(), [&](const Class& c) {
    return c.process_id == process_id && SameName(c.name, name);
  });
  return it == classes_.end() ? nullptr : &*it;
}

}  // namespace jelt::sim
