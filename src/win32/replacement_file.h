// A whole file replaced on Windows: the new contents go to a file beside the old one, reach
// the disk, and only then take the old one's name with MoveFileExW. Whatever stops the
// write on the way (a full disk, an error, the process dying) leaves the old file as it
// was, so a reader only ever sees the old contents or the new ones.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "platform/files.h"
#include "win32/handle_file.h"

namespace jelt::win32 {

// The new contents while they are being written: closed, and removed unless they took the
// old file's place, whichever way the write ends.
class ReplacementFile final : public platform::Replacement {
 public:
  // New contents for the file at `target` (platform::Files::StartReplacing says which
  // paths take them); null when none can be written there.
  static std::unique_ptr<ReplacementFile> Beside(const std::string& target);

  ReplacementFile(const ReplacementFile&) = delete;
  ReplacementFile& operator=(const ReplacementFile&) = delete;
  ~ReplacementFile() override;

  bool Write(std::string_view bytes) override;
  bool Commit() override;

 private:
  ReplacementFile(std::wstring target, std::wstring path, UniqueHandle file);

  const std::wstring target_;
  const std::wstring path_;
  HandleFile file_;
  std::uint64_t written_ = 0;
  bool committed_ = false;
};

}  // namespace jelt::win32
