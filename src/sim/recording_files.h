// The program's files in the simulated world: the disk underneath, with what the program
// does to its files recorded for the world's host, and the world's file faults applied.
//
// What is recorded: every wipe that deleted something, and every file written into in
// place and then closed without error (sim/file_record.h). A write that fails records
// nothing, and neither do the program's reads and its whole-file replacements (the
// settings files).
//
// Faults: every open of a file (for reading, for writing, for new contents or for a wipe)
// asks the world's fault plan whether the open fails, and every write into a file whether
// the write fails. A failed open finds the file as if it could not be opened; a failed
// write puts nothing down. The disk is not touched by either.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/files.h"
#include "sim/fault_plan.h"
#include "sim/file_record.h"

namespace jelt::sim {

class RecordingFiles final : public platform::Files {
 public:
  // The disk and the plan must outlive this object.
  RecordingFiles(platform::Files& disk, FaultPlan& faults) : disk_(disk), faults_(faults) {}

  FileRecord& Record() { return record_; }

  // The disk's, as the program's paths are the disk's own.
  const platform::PathRules& Paths() const override { return disk_.Paths(); }
  std::unique_ptr<platform::OpenFile> OpenForReading(const std::string& path) override;
  std::unique_ptr<platform::OpenFile> OpenForWriting(const std::string& path) override;
  std::unique_ptr<platform::Replacement> StartReplacing(const std::string& path) override;
  platform::WipeResult Wipe(const std::string& path, const Overwrite& overwrite) override;
  platform::PathKind KindOf(const std::string& path) override { return disk_.KindOf(path); }
  std::optional<platform::FileStamp> Stamp(const std::string& path) override {
    return disk_.Stamp(path);
  }
  bool IsReadableDirectory(const std::string& path) override {
    return disk_.IsReadableDirectory(path);
  }
  std::optional<std::vector<std::string>> ListFiles(const std::string& directory) override {
    return disk_.ListFiles(directory);
  }
  std::optional<std::vector<std::string>> ListDirectories(const std::string& directory) override {
    return disk_.ListDirectories(directory);
  }
  // The simulated desktop's: C:, the root of the disk, and A:, a floppy drive with nothing
  // in it.
  std::vector<platform::Drive> Drives() override;
  bool MakeDirectories(const std::string& path) override { return disk_.MakeDirectories(path); }
  std::string CurrentDirectory() override { return disk_.CurrentDirectory(); }

 private:
  class WrittenFile;
  class FaultyReplacement;

  platform::Files& disk_;
  FaultPlan& faults_;
  FileRecord record_;
};

}  // namespace jelt::sim
