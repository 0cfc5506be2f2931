// The sound device through waveOut: blocks of samples queued with waveOutWrite, the
// device's own count of the samples it has played (waveOutGetPosition), and an event that
// the device sets as each block finishes (CALLBACK_EVENT), on which the writer waits. A
// callback function would run on the device's own thread, where Windows allows next to no
// calls; the event leaves all the work to the writer's thread.
#pragma once

#include <windows.h>
// After windows.h, whose types it uses.
#include <mmsystem.h>

#include <memory>
#include <vector>

#include "win32/unique_handle.h"
#include "win32/wave_output.h"

namespace jelt::win32 {

class WaveDevice final : public WaveOutput {
 public:
  // About half a second ahead at 44.1 kHz: enough not to stutter, short enough for a
  // change of volume to be heard soon.
  static constexpr int kBlocks = 5;

  // The default device (WAVE_MAPPER), opened for 44.1 kHz; null when there is none or it
  // refuses.
  static std::unique_ptr<WaveDevice> Open();

  WaveDevice(const WaveDevice&) = delete;
  WaveDevice& operator=(const WaveDevice&) = delete;
  ~WaveDevice() override;

  bool Start(long rate) override;
  void Reset() override;
  int Blocks() const override { return kBlocks; }
  int FreeBlocks() override;
  void Write(std::span<const unsigned char> samples) override;
  std::int64_t PlayedSamples() override;
  std::int64_t WrittenSamples() const override { return written_; }
  void Wait(HANDLE wake, int free_blocks, double timeout_s) override;

 private:
  struct Block {
    WAVEHDR header{};
    std::vector<unsigned char> bytes;
    bool queued = false;
  };

  WaveDevice() = default;
  bool OpenAt(long rate);
  void Close();

  UniqueHandle done_event_;
  HWAVEOUT device_ = nullptr;
  long rate_ = 0;
  std::vector<std::unique_ptr<Block>> blocks_;
  std::int64_t written_ = 0;
  // The device counts in 32 bits, which wrap after a day of playing; the count goes on
  // from the last one seen.
  std::uint32_t last_position_ = 0;
  std::int64_t position_wraps_ = 0;
};

}  // namespace jelt::win32
