// The file system on Linux (platform/files.h). It holds no state, so any number of them
// may be made, on any thread. A test's stand-in for the disk derives from it.
#pragma once

#include "platform/files.h"

namespace jelt::posix {

class PosixFiles : public platform::Files {
 public:
  std::unique_ptr<platform::OpenFile> OpenForReading(const std::string& path) override;
  std::unique_ptr<platform::OpenFile> OpenForWriting(const std::string& path) override;
  std::unique_ptr<platform::Replacement> StartReplacing(const std::string& path) override;
  platform::WipeResult Wipe(const std::string& path, const Overwrite& overwrite) override;
  platform::PathKind KindOf(const std::string& path) override;
  std::optional<platform::FileStamp> Stamp(const std::string& path) override;
  bool IsReadableDirectory(const std::string& path) override;
  std::optional<std::vector<std::string>> ListFiles(const std::string& directory) override;
  bool MakeDirectories(const std::string& path) override;
  std::string CurrentDirectory() override;
};

}  // namespace jelt::posix
