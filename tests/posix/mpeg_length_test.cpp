/*
 * Checks posix::MpegDurationSeconds against files made by the test's own MP3 writer. Each shared
 * case must measure the length its spec describes, less that case's own shortfall. Anything that
 * is not MPEG audio must measure zero: plain text, an empty file, a file cut off after its ID3v2
 * tag, a missing path, a directory or a named pipe.
 */
#include "posix/mpeg_length.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "contracts/mpeg_length_cases.h"
#include "support/mp3_writer.h"
#include "support/temp_dir.h"

namespace jelt::test {
namespace {

TEST(MpegDurationSeconds, MeasuresWhatTheDecoderPlays) {
  const TempDir dir;
  for (const MpegLengthCase& c : MpegLengthCases()) {
    const std::string path = dir / (c.name + ".mp3");
    WriteMp3(path, c.spec);
    // Subtracting less_s lets a case state how much less the decoder plays than the frames
    // written. The 1e-9 tolerance allows only floating-point rounding.
    EXPECT_NEAR(posix::MpegDurationSeconds(path), Mp3Seconds(c.spec) - c.less_s, 1e-9) << c.name;
  }
}

TEST(MpegDurationSeconds, IsZeroForWhatIsNotMpegAudio) {
  const TempDir dir;
  const std::vector<std::string> paths = {
      dir.Write("notes.mp3", "This is not a song, only a few words.\n"),
      dir.Write("empty.mp3", ""),
      dir.Write("only tags.mp3", Mp3Bytes({.seconds = 1, .id3v2_bytes = 200}).substr(0, 200)),
      dir / "missing.mp3",
      dir.Path().string(),
      dir.Fifo("pipe.mp3"),
  };
  for (const std::string& path : paths)
    EXPECT_EQ(posix::MpegDurationSeconds(path), 0) << path;
}

}  // namespace
}  // namespace jelt::test
