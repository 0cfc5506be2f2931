/*
 * Tests the Windows MPEG reader on MP3 files written into a temporary directory. Measured
 * durations must match the shared length cases, and nothing that is not MPEG audio may open.
 * Decoding after any seek must give exactly the samples from that point to the end. Measured turns
 * a failed open into a duration of 0, which the second test relies on.
 */
#include "win32/mpeg_file.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "contracts/mpeg_length_cases.h"
#include "support/mp3_writer.h"
#include "support/temp_dir.h"
#include "win32/win32_files.h"

namespace jelt::test {
namespace {

double Measured(const std::string& path) {
  const std::unique_ptr<win32::MpegFile> file =
      win32::MpegFile::Open(win32::Win32Files().OpenForReading(path));
  return file ? file->DurationSeconds() : 0;
}

// The same lengths as the Linux engine measures, to the sample.
TEST(MpegFile, MeasuresWhatTheDecoderPlays) {
  const TempDir dir;
  for (const MpegLengthCase& c : MpegLengthCases()) {
    const std::string path = dir / (c.name + ".mp3");
    WriteMp3(path, c.spec);
    // The tolerance of 1e-9 seconds holds the measure to the sample, against the written length
    // less the case's less_s.
    EXPECT_NEAR(Measured(path), Mp3Seconds(c.spec) - c.less_s, 1e-9) << c.name;
  }
}

TEST(MpegFile, OpensNothingThatIsNotMpegAudio) {
  const TempDir dir;
  // Text, an empty file, a file holding only its 200-byte ID3v2 tag, a missing path, the directory
  // itself and a named pipe must each measure 0.
  const std::vector<std::string> paths = {
      dir.Write("notes.mp3", "This is not a song, only a few words.\n"),
      dir.Write("empty.mp3", ""),
      dir.Write("only tags.mp3", Mp3Bytes({.seconds = 1, .id3v2_bytes = 200}).substr(0, 200)),
      dir / "missing.mp3",
      dir.Path().string(),
      dir.Fifo("pipe.mp3"),
  };
  for (const std::string& path : paths)
    EXPECT_EQ(Measured(path), 0) << path;
}

// What is decoded after a seek is the rest of the file, to the sample.
TEST(MpegFile, DecodesFromTheSampleSoughtToTheEnd) {
  const TempDir dir;
  const std::string path = dir / "song.mp3";
  WriteMp3(path, {.seconds = 3, .vbr = true, .xing = true});
  const std::unique_ptr<win32::MpegFile> file =
      win32::MpegFile::Open(win32::Win32Files().OpenForReading(path));
  ASSERT_NE(file, nullptr);
  // The seek points are the start, one sample in, sample 44,100, 1152 samples before the end, and
  // the end itself, where nothing is left and the count must be 0.
  for (const std::int64_t from : {std::int64_t{0}, std::int64_t{1}, std::int64_t{44'100},
                                  file->LengthSamples() - 1152, file->LengthSamples()}) {
    ASSERT_TRUE(file->SeekSample(from)) << from;
    std::int64_t decoded = 0;
    for (auto frame = file->DecodeFrame(); !frame.empty(); frame = file->DecodeFrame())
      decoded += static_cast<std::int64_t>(frame.size() / win32::MpegFile::kBytesPerFrame);
    EXPECT_EQ(decoded, file->LengthSamples() - from) << from;
  }
}

}  // namespace
}  // namespace jelt::test
