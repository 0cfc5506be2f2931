// What bench/win32_engine.sh compares between the Linux and the Windows decoders: a file's
// length in samples, the samples decoded from a few places to its end, and the decoded
// sound itself. Both builds' MpegFile classes have the same members.
#pragma once

#include <cstdint>
#include <cstdio>
#include <memory>
#include <ostream>

namespace jelt::test {

// Prints "length N rate R" and a line "from S: D" for each place S sought to, D being the
// samples decoded from there to the end; writes the sound decoded from the start to `pcm`
// when given.
template <class File, class OpenFile>
int PrintMeasures(const OpenFile& open, std::ostream* pcm) {
  std::unique_ptr<File> file = open();
  if (!file) {
    std::fprintf(stderr, "not MPEG audio\n");
    return 1;
  }
  const std::int64_t length = file->LengthSamples();
  std::printf("length %lld rate %ld\n", static_cast<long long>(length), file->Rate());
  for (const std::int64_t from :
       {std::int64_t{0}, std::int64_t{1}, length / 3, length / 2 + 577, length - 1152, length}) {
    file = open();
    if (!file->SeekSample(from)) {
      std::printf("from %lld: refused\n", static_cast<long long>(from));
      continue;
    }
    std::int64_t decoded = 0;
    for (auto frame = file->DecodeFrame(); !frame.empty(); frame = file->DecodeFrame()) {
      decoded += static_cast<std::int64_t>(frame.size() / File::kBytesPerFrame);
      if (pcm != nullptr && from == 0) {
        pcm->write(reinterpret_cast<const char*>(frame.data()),
                   static_cast<std::streamsize>(frame.size()));
      }
    }
    std::printf("from %lld: %lld\n", static_cast<long long>(from), static_cast<long long>(decoded));
  }
  return 0;
}

}  // namespace jelt::test
