/*
 * Gives the tag code its disk files. Stamp reads the file's stamp against the wall clock, and Disk
 * returns one opener built on its first use.
 */
#include "id3tag/file_opener.h"

namespace jelt::id3tag {

std::optional<FileStamp> FileOpener::Stamp(const std::string& path) const {
  return StampOf(path, WallClock_ns());
}

RawFile DiskFileOpener::OpenForReading(const std::string& path) const {
  return RawFile::OpenForReading(path);
}

RawFile DiskFileOpener::OpenForWriting(const std::string& path) const {
  return RawFile::OpenForWriting(path);
}

const FileOpener& Disk() {
  static const DiskFileOpener disk;
  return disk;
}

}  // namespace jelt::id3tag
