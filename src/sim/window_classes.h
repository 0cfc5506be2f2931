// The window classes of the simulated desktop: the system's own ("Button", "#32770", ...),
// which every program may create windows of, and each program's classes, which only that
// program sees. A program's class shadows a system class of the same name for that program,
// as a Win32 application-local class does. Names compare without regard to letter case.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "sim/window_tree.h"

namespace jelt::sim {

class WindowClasses {
 public:
  // A program registers a class. Returns the class's atom, counted up from 0xC000 as Win32
  // numbers its atoms, or 0 when the program has a class of that name already.
  std::uint16_t Register(Dword process_id, std::string_view name, WindowProc procedure);
  void RegisterSystem(std::string_view name, WindowProc procedure);
  // Forgets every class of a program that has ended.
  void ForgetProgram(Dword process_id);

  // The procedure of the class a program creates a window of, or null when the program
  // knows no such class.
  const WindowProc* Find(Dword process_id, std::string_view name) const;

 private:
  struct Class {
    Dword process_id;  // 0 for a system class
    std::string name;
    WindowProc procedure;
  };
  const Class* Lookup(Dword process_id, std::string_view name) const;

  std::vector<Class> classes_;
  std::uint16_t next_atom_ = 0xC000;
};

}  // namespace jelt::sim
