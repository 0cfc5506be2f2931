// The MP3 files whose lengths every engine must measure as the decoder plays them, and the
// length each should come to.
#pragma once

#include <string>
#include <vector>

#include "support/mp3_writer.h"

namespace jelt::test {

struct MpegLengthCase {
  std::string name;
  Mp3Spec spec;
  double less_s = 0;  // taken off the length of the audio frames
};

// With a header frame libmpg123 knows where the stream begins and leaves out the samples
// that the Layer III decoder itself puts in front.
inline constexpr double kDecoderDelay_s = 529 / 44100.0;

inline std::vector<MpegLengthCase> MpegLengthCases() {
  return {
      {"cbr", {.seconds = 4}},
      {"cbr at 32 kbit/s", {.seconds = 4, .kbps = 32}},
      {"cbr with Info header", {.seconds = 4, .xing = true}, kDecoderDelay_s},
      {"vbr with Xing header", {.seconds = 4, .vbr = true, .xing = true}, kDecoderDelay_s},
      {"vbr without header", {.seconds = 4, .vbr = true}},
      {"id3v2 in front", {.seconds = 3, .id3v2_bytes = 70'000}},
      {"id3v1 at the end", {.seconds = 3, .id3v1 = true}},
      {"last frame cut short", {.seconds = 3, .truncate_last_frame = true}},
      {"vbr, cut short, with both tags",
       {.seconds = 3, .vbr = true, .id3v2_bytes = 512, .id3v1 = true, .truncate_last_frame = true}},
      {"five minutes", {.seconds = 300, .vbr = true}},
  };
}

}  // namespace jelt::test
