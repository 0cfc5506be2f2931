// An output that plays nothing and keeps the time a sound device would: the samples of a
// block count as played as the performance counter runs through them, from the moment they
// are written, or, where the output had run dry, from the moment more came. Without real
// time, everything written counts as played at once, to measure the decoder alone.
#pragma once

#include <deque>

#include "win32/wave_output.h"

namespace jelt::win32 {

class SilentOutput final : public WaveOutput {
 public:
  // Five seconds ahead at 44.1 kHz: nothing is heard from this output, so a long lead
  // costs only the decoding thrown away at a seek, and lets the writer sleep longer.
  static constexpr int kBlocks = 48;

  explicit SilentOutput(bool real_time) : real_time_(real_time) {}

  bool Start(long rate) override;
  void Reset() override;
  int Blocks() const override { return kBlocks; }
  int FreeBlocks() override;
  void Write(std::span<const unsigned char> samples) override;
  std::int64_t PlayedSamples() override;
  std::int64_t WrittenSamples() const override { return written_; }
  void Wait(HANDLE wake, int free_blocks, double timeout_s) override;

 private:
  std::int64_t PlayedAt(double now_s) const;

  const bool real_time_;
  long rate_ = 44100;
  std::int64_t written_ = 0;
  // The clock: played_base_ samples at base_s_, running on from there.
  std::int64_t played_base_ = 0;
  double base_s_ = 0;
  // Where each queued block ends, in samples since the reset.
  std::deque<std::int64_t> block_ends_;
};

}  // namespace jelt::win32
