// The program's files as a world running jelt.exe sees them: every call goes to the files it
// wraps, and what the program did to a file in place is told, in the words the world prints
// from: "[written] PATH" when a file written into closes without error, "[wipe] PATH" when a
// file was wiped.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/files.h"

namespace jelt::windows_app {

class RecordedFiles final : public platform::Files {
 public:
  RecordedFiles(platform::Files& files, std::function<void(const std::string& event)> tell)
      : files_(files), tell_(std::move(tell)) {}

  const platform::PathRules& Paths() const override { return files_.Paths(); }
  std::unique_ptr<platform::OpenFile> OpenForReading(const std::string& path) override {
    return files_.OpenForReading(path);
  }
  std::unique_ptr<platform::OpenFile> OpenForWriting(const std::string& path) override;
  std::unique_ptr<platform::Replacement> StartReplacing(const std::string& path) override {
    return files_.StartReplacing(path);
  }
  platform::WipeResult Wipe(const std::string& path, const Overwrite& overwrite) override;
  platform::PathKind KindOf(const std::string& path) override { return files_.KindOf(path); }
  std::optional<platform::FileStamp> Stamp(const std::string& path) override {
    return files_.Stamp(path);
  }
  bool IsReadableDirectory(const std::string& path) override {
    return files_.IsReadableDirectory(path);
  }
  std::optional<std::vector<std::string>> ListFiles(const std::string& directory) override {
    return files_.ListFiles(directory);
  }
  std::optional<std::vector<std::string>> ListDirectories(const std::string& directory) override {
    return files_.ListDirectories(directory);
  }
  std::vector<platform::Drive> Drives() override { return files_.Drives(); }
  bool MakeDirectories(const std::string& path) override { return files_.MakeDirectories(path); }
  std::string CurrentDirectory() override { return files_.CurrentDirectory(); }

 private:
  class WrittenFile;

  platform::Files& files_;
  std::function<void(const std::string& event)> tell_;
};

}  // namespace jelt::windows_app
