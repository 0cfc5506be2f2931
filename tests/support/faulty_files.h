// The disk, with what a test cannot get from a real disk when it wants it: opens that fail
// (a test may run as a user whom no permission stops), new contents of a whole file that
// stop half-way (a disk filling up, a process dying), stamps taken by another clock, and a
// count of the files opened for reading.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/files.h"
#include "posix/posix_files.h"

namespace jelt::test {

class FaultyFiles final : public posix::PosixFiles {
 public:
  bool refuse_reads = false;
  // Opens for writing and new contents for a whole file.
  bool refuse_writes = false;
  // New contents for a whole file get half their bytes written, then the write fails.
  bool writes_stop_half_way = false;
  // Takes the stamps in place of the disk when set.
  std::function<std::optional<platform::FileStamp>(const std::string& path)> stamp_of;
  // How many files were opened for reading.
  int reads = 0;

  std::unique_ptr<platform::OpenFile> OpenForReading(const std::string& path) override;
  std::unique_ptr<platform::OpenFile> OpenForWriting(const std::string& path) override;
  std::unique_ptr<platform::Replacement> StartReplacing(const std::string& path) override;
  std::optional<platform::FileStamp> Stamp(const std::string& path) override {
    return stamp_of ? stamp_of(path) : PosixFiles::Stamp(path);
  }
};

}  // namespace jelt::test
