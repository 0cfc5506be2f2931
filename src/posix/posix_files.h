// The file system on Linux (platform/files.h). It holds no state, so any number of them
// may be made, on any thread. A test's stand-in for the disk derives from it.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/files.h"
#include "posix/posix_path_rules.h"

namespace jelt::posix {

class PosixFiles : public platform::Files {
 public:
  const platform::PathRules& Paths() const override { return LinuxPaths(); }
  std::unique_ptr<platform::OpenFile> OpenForReading(const std::string& path) override;
  std::unique_ptr<platform::OpenFile> OpenForWriting(const std::string& path) override;
  std::unique_ptr<platform::Replacement> StartReplacing(const std::string& path) override;
  platform::WipeResult Wipe(const std::string& path, const Overwrite& overwrite) override;
  platform::PathKind KindOf(const std::string& path) override;
  std::optional<platform::FileStamp> Stamp(const std::string& path) override;
  bool IsReadableDirectory(const std::string& path) override;
  std::optional<std::vector<std::string>> ListFiles(const std::string& directory) override;
  std::optional<std::vector<std::string>> ListDirectories(const std::string& directory) override;
  // The root, then the mount points of the file systems on block devices, as
  // /proc/self/mounts lists them; a drive that cannot be read has no medium.
  std::vector<platform::Drive> Drives() override;
  bool MakeDirectories(const std::string& path) override;
  std::string CurrentDirectory() override;
};

// The mount points in the text of /proc/self/mounts whose device is a path (a block device),
// with the octal escapes of spaces and the like undone, in the order listed.
std::vector<std::string> ParseMountPoints(std::string_view text);

}  // namespace jelt::posix
