// The program's own process: where its file lives, ending it, and starting a new copy.
#pragma once

#include <string>

#include "platform/program_ended.h"

namespace jelt::platform {

class Process {
 public:
  virtual ~Process() = default;

  // The directory that holds the program file, without a trailing separator.
  virtual std::string ProgramDirectory() const = 0;
  // Ends the program at once: tells the host, then unwinds by throwing ProgramEnded.
  [[noreturn]] void End() {
    OnEnd();
    throw ProgramEnded{};
  }
  // Starts a new copy of the program's executable, minimised with the focus. Returns
  // false when it could not be started.
  virtual bool StartCopy() = 0;
  // Whether this copy was started minimised with the focus, as StartCopy starts one: its
  // main window then comes up so.
  virtual bool StartedMinimised() const = 0;

 protected:
  // The host learns that the program ends, before it unwinds.
  virtual void OnEnd() = 0;
};

}  // namespace jelt::platform
