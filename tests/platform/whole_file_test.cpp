#include "platform/whole_file.h"

#include <gtest/gtest.h>

#include <string>

#include "posix/posix_files.h"
#include "support/temp_dir.h"

namespace jelt::platform {
namespace {

// Files read in pieces come back whole, whatever their length against the pieces'.
TEST(ReadWholeFile, ReadsEveryByteOfFilesOfAnyLength) {
  const test::TempDir dir;
  posix::PosixFiles disk;
  for (const std::size_t length : {0, 1, 4095, 4096, 4097, 10000}) {
    std::string bytes(length, '\0');
    for (std::size_t i = 0; i < length; ++i)
      bytes[i] = static_cast<char>(i * 7 % 251);
    const std::string path = dir.Write("file.bin", bytes);
    EXPECT_EQ(ReadWholeFile(disk, path), bytes) << length;
  }
  EXPECT_EQ(ReadWholeFile(disk, dir / "missing.bin"), std::nullopt);
}

}  // namespace
}  // namespace jelt::platform
