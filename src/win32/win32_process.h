// The program's own process on Windows: the folder of its executable, and a new copy of the
// executable, with the arguments this one was given, started minimised with the focus, as a
// window that starts minimised comes up.
#pragma once

#include <functional>
#include <string>

#include "platform/process.h"

namespace jelt::win32 {

class Win32Process final : public platform::Process {
 public:
  // `on_end` tells the host that the program ends, before it unwinds.
  explicit Win32Process(std::function<void()> on_end = nullptr) : on_end_(std::move(on_end)) {}

  // UTF-8, without a trailing separator.
  std::string ProgramDirectory() const override;
  bool StartCopy() override;
  // Whether this copy has started a new one, which then runs in its place.
  bool StartedACopy() const { return started_a_copy_; }
  // As the process's start-up information says.
  bool StartedMinimised() const override;

 protected:
  void OnEnd() override {
    if (on_end_) on_end_();
  }

 private:
  std::function<void()> on_end_;
  bool started_a_copy_ = false;
};

}  // namespace jelt::win32
