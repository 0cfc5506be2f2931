// The file system on Windows (platform/files.h), through the wide-character functions with
// the paths turned into UTF-16, so that a name holds any character whatever the process's
// code page. Each member does what its "Win32:" note in platform/files.h says. It holds no
// state, so any number of them may be made, on any thread.
#pragma once

#include <string>
#include <vector>

#include "platform/files.h"
#include "win32/win32_path_rules.h"

namespace jelt::win32 {

class Win32Files : public platform::Files {
 public:
  const platform::PathRules& Paths() const override { return WindowsPaths(); }
  std::unique_ptr<platform::OpenFile> OpenForReading(const std::string& path) override;
  std::unique_ptr<platform::OpenFile> OpenForWriting(const std::string& path) override;
  std::unique_ptr<platform::Replacement> StartReplacing(const std::string& path) override;
  platform::WipeResult Wipe(const std::string& path, const Overwrite& overwrite) override;
  platform::PathKind KindOf(const std::string& path) override;
  std::optional<platform::FileStamp> Stamp(const std::string& path) override;
  bool IsReadableDirectory(const std::string& path) override;
  std::optional<std::vector<std::string>> ListFiles(const std::string& directory) override;
  std::optional<std::vector<std::string>> ListDirectories(const std::string& directory) override;
  // The drives of GetLogicalDriveStringsW, named as a drive list shows them ("c:") with
  // their roots ("C:\"); a drive whose root cannot be listed (no disc in it) has no medium.
  std::vector<platform::Drive> Drives() override;
  bool MakeDirectories(const std::string& path) override;
  std::string CurrentDirectory() override;
};

}  // namespace jelt::win32
