// The small ports of the program's tests on Windows that stand in for the computer's own:
// a per-user store that says the program has been started before, silence for the start
// sound, and a process kept in a folder of the test's.
#pragma once

#include <string>
#include <string_view>
#include <utility>

#include "platform/process.h"
#include "platform/profile_store.h"
#include "platform/sound.h"

namespace jelt::programs {

// The per-user store, in memory: the program has been started before, so no first start's
// box comes up.
class StartedBefore final : public platform::ProfileStore {
 public:
  std::string GetSetting(std::string_view, std::string_view, std::string_view) override {
    return count_;
  }
  void SaveSetting(std::string_view, std::string_view, std::string_view,
                   std::string_view value) override {
    count_ = value;
  }

 private:
  std::string count_ = "4";
};

class Silence final : public platform::Sound {
 public:
  void PlayWave(const std::string&) override {}
};

// The program's own process, kept in a folder of the test's.
class ProgramFolder final : public platform::Process {
 public:
  explicit ProgramFolder(std::string directory) : directory_(std::move(directory)) {}
  std::string ProgramDirectory() const override { return directory_; }
  bool StartCopy() override { return false; }
  bool StartedMinimised() const override { return false; }

 protected:
  void OnEnd() override {}

 private:
  std::string directory_;
};

}  // namespace jelt::programs
