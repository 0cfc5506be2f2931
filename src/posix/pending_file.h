// A whole file replaced on Linux: the new contents go to a file beside the old one, reach
// the disk, and only then take the old one's name by rename. Whatever stops the write on
// the way (a full disk, an error, the process dying) leaves the old file as it was, so a
// reader only ever sees the old contents or the new ones.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "platform/files.h"
#include "posix/descriptor_file.h"

namespace jelt::posix {

// The new contents while they are being written: closed, and removed unless they took the
// old file's place, whichever way the write ends.
class PendingFile final : public platform::Replacement {
 public:
  // New contents for the file at `target` (platform::Files::StartReplacing says which
  // paths take them); null when none can be written there.
  static std::unique_ptr<PendingFile> Beside(const std::string& target);

  PendingFile(const PendingFile&) = delete;
  PendingFile& operator=(const PendingFile&) = delete;
  ~PendingFile() override;

  bool Write(std::string_view bytes) override;
  bool Commit() override;

 private:
  PendingFile(std::string target, std::string path);

  const std::string target_;
  const std::string path_;
  DescriptorFile file_;
  std::uint64_t written_ = 0;
  bool committed_ = false;
};

}  // namespace jelt::posix
