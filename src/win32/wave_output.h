// Where the media engine's decoded samples go: the sound device through waveOut, or a
// silent stand-in that keeps the same time. Samples are interleaved 16-bit stereo, queued
// in blocks; the output counts the samples (one of each channel) played since it last
// started or was reset, which is what has been heard. One thread writes and waits; another
// may ask what was played while it holds the lock that the writer holds around every other
// call.
#pragma once

#include <windows.h>

#include <cstdint>
#include <span>
#include <string>

namespace jelt::win32 {

class WaveOutput {
 public:
  static constexpr int kChannels = 2;
  static constexpr int kBytesPerSample = 2 * kChannels;

  virtual ~WaveOutput() = default;

  // Drops whatever is queued and makes ready for the rate; false when the rate cannot be
  // played.
  virtual bool Start(long rate) = 0;
  // Drops whatever is queued; the counts start again from nothing.
  virtual void Reset() = 0;

  virtual int Blocks() const = 0;
  virtual int FreeBlocks() = 0;
  // Queues a copy of the samples as one block; there must be a free block, and the samples
  // must fit in one (kBlockBytes).
  virtual void Write(std::span<const unsigned char> samples) = 0;

  virtual std::int64_t PlayedSamples() = 0;
  virtual std::int64_t WrittenSamples() const = 0;

  // Returns once `free_blocks` blocks are free, `wake` is set, or `timeout_s` has passed,
  // whichever comes first; it may return sooner.
  virtual void Wait(HANDLE wake, int free_blocks, double timeout_s) = 0;
};

// The samples of a block: a little more than a tenth of a second at 44.1 kHz, and room for
// the MPEG frame that overfills it.
inline constexpr std::size_t kBlockSamples = 4 * 1152;
inline constexpr std::size_t kBlockBytes = (kBlockSamples + 1152) * WaveOutput::kBytesPerSample;

}  // namespace jelt::win32
