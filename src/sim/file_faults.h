// The points at which the simulated world can make the program's files fail: opening a
// file, and writing into one. The world's fault plan answers them; RecordingFiles asks.
#pragma once

#include <string>

namespace jelt::sim {

class FileFaults {
 public:
  virtual ~FileFaults() = default;

  // Whether this open of the file at the path fails, as if it could not be opened.
  virtual bool OpenFails(const std::string& path) = 0;
  // Whether this write into the file at the path fails before a byte of it gets there.
  virtual bool WriteFails(const std::string& path) = 0;
};

}  // namespace jelt::sim
