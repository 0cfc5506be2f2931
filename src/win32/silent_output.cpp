/*
 * Keeps a sound device's time without playing: the played count is played_base_ plus the samples
 * the rate covers since base_s_, capped at what was written. block_ends_ holds the end of each
 * queued block, so blocks come free as that count passes them.
 */
#include "win32/silent_output.h"

#include <algorithm>
#include <cmath>

#include "win32/performance_counter.h"
#include "win32/wait_milliseconds.h"

namespace jelt::win32 {

bool SilentOutput::Start(long rate) {
  rate_ = rate;
  Reset();
  return true;
}

void SilentOutput::Reset() {
  written_ = 0;
  played_base_ = 0;
  base_s_ = PerformanceSeconds();
  block_ends_.clear();
}

std::int64_t SilentOutput::PlayedAt(double now_s) const {
  if (!real_time_) return written_;
  // At 44100 Hz, 0.5 s after base_s_ gives a run of 22050; a clock read before base_s_ gives a
  // negative run, which is clamped to 0.
  const auto run = static_cast<std::int64_t>(std::floor((now_s - base_s_) * rate_));
  return std::min(written_, played_base_ + std::max<std::int64_t>(run, 0));
}

std::int64_t SilentOutput::PlayedSamples() {
  return PlayedAt(PerformanceSeconds());
}

int SilentOutput::FreeBlocks() {
  const std::int64_t played = PlayedSamples();
  while (!block_ends_.empty() && block_ends_.front() <= played)
    block_ends_.pop_front();
  return kBlocks - static_cast<int>(block_ends_.size());
}

// Samples written to an output that has played all it had start the clock again: the
// silence in between was not a part of the song.
void SilentOutput::Write(std::span<const unsigned char> samples) {
  const double now_s = PerformanceSeconds();
  if (PlayedAt(now_s) >= written_) {
    played_base_ = written_;
    base_s_ = now_s;
  }
  written_ += static_cast<std::int64_t>(samples.size() / kBytesPerSample);
  block_ends_.push_back(written_);
}

void SilentOutput::Wait(HANDLE wake, int free_blocks, double timeout_s) {
  FreeBlocks();
  const int busy_allowed = kBlocks - free_blocks;
  double wait_s = timeout_s;
  // More blocks are queued than the caller allows busy, so the wait runs until the block ends that
  // leaves busy_allowed queued: with free_blocks 2 and 47 queued, busy_allowed is 46 and block 0
  // must end.
  if (static_cast<int>(block_ends_.size()) > busy_allowed) {
    const std::int64_t needed =
        block_ends_[block_ends_.size() - static_cast<std::size_t>(busy_allowed) - 1];
    wait_s = std::min(wait_s, static_cast<double>(needed - PlayedSamples()) / rate_);
  } else {
    wait_s = 0;
  }
  if (!real_time_ || wait_s <= 0) return;
  WaitForSingleObject(wake, WaitMilliseconds(wait_s));
}

}  // namespace jelt::win32
