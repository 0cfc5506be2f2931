// A fresh directory under the system's temporary directory, removed with its contents
// when the object goes.
#pragma once

#include <filesystem>
#include <string>

namespace jelt::test {

class TempDir {
 public:
  TempDir();
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;
  ~TempDir();

  const std::filesystem::path& Path() const { return path_; }
  std::string operator/(const std::string& name) const { return (path_ / name).string(); }

  // Writes a file (directories made as needed) and returns its path.
  std::string Write(const std::string& name, const std::string& bytes) const;
  // Makes a named pipe (directories made as needed) and returns its path. Nothing here opens
  // it: an open that blocks waits for a writer that never comes.
  std::string Fifo(const std::string& name) const;
  static std::string Read(const std::string& path);

 private:
  std::filesystem::path path_;
};

}  // namespace jelt::test
