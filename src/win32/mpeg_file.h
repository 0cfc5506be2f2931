// An MPEG audio file opened for decoding with libmpg123: 16-bit stereo at the file's own
// rate, its length measured once when it opens by walking every frame, so that the length
// is what the decoder will play, with or without a right Xing or Info header. The file is
// read through the Files port, so only a regular file is ever opened, and by positioned
// reads, so the decoder's seeks cost nothing until it reads.
#pragma once

#include <cstdint>
#include <memory>
#include <span>

#include "platform/files.h"

struct mpg123_handle_struct;

namespace jelt::win32 {

class MpegFile {
 public:
  static constexpr int kChannels = 2;
  static constexpr int kBytesPerFrame = kChannels * 2;  // one sample of each channel

  // Null when there is no file, or it is not MPEG audio, or holds no samples.
  static std::unique_ptr<MpegFile> Open(std::unique_ptr<platform::OpenFile> file);

  MpegFile(const MpegFile&) = delete;
  MpegFile& operator=(const MpegFile&) = delete;
  ~MpegFile();

  long Rate() const { return rate_; }
  std::int64_t LengthSamples() const { return length_samples_; }
  double DurationSeconds() const { return static_cast<double>(length_samples_) / rate_; }

  // The next decoded MPEG frame as interleaved 16-bit samples, valid until the next call;
  // empty at the end of the file (or at a fault that ends it).
  std::span<unsigned char> DecodeFrame();
  // Moves to a sample (PCM frame) from the start; false when the decoder refuses.
  bool SeekSample(std::int64_t sample);
  // Linear gain applied by the decoder from the next frame on.
  void SetGain(double gain);

 private:
  class Reader;
  struct HandleDeleter {
    void operator()(mpg123_handle_struct* handle) const;
  };

  MpegFile(std::unique_ptr<Reader> reader,
           std::unique_ptr<mpg123_handle_struct, HandleDeleter> handle);
  bool Prepare();

  // The reader outlives the decoder handle that reads through it.
  std::unique_ptr<Reader> reader_;
  std::unique_ptr<mpg123_handle_struct, HandleDeleter> handle_;
  long rate_ = 0;
  std::int64_t length_samples_ = 0;
};

}  // namespace jelt::win32
