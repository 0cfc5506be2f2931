/*
 * Drives the default waveOut device. OpenAt opens it at a rate with done_event_ as its completion
 * event and prepares kBlocks blocks; Write copies samples into a free block and queues it, and
 * FreeBlocks takes back the blocks the device marked WHDR_DONE. PlayedSamples carries the device's
 * 32-bit position on into 64 bits. Close resets, unprepares and closes in that order, and Start
 * reopens only when the rate changes.
 */
#include "win32/wave_device.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "win32/wait_milliseconds.h"

namespace jelt::win32 {

namespace {

constexpr long kProbeRate = 44100;

WAVEFORMATEX Format(long rate) {
  WAVEFORMATEX format{};
  format.wFormatTag = WAVE_FORMAT_PCM;
  format.nChannels = WaveOutput::kChannels;
  format.nSamplesPerSec = static_cast<DWORD>(rate);
  format.wBitsPerSample = 16;
  format.nBlockAlign = WaveOutput::kBytesPerSample;
  format.nAvgBytesPerSec = format.nSamplesPerSec * format.nBlockAlign;
  return format;
}

}  // namespace

std::unique_ptr<WaveDevice> WaveDevice::Open() {
  if (waveOutGetNumDevs() == 0) return nullptr;
  std::unique_ptr<WaveDevice> device(new WaveDevice());
  // An auto-reset event, unset at first: each wait takes up one signal from the device.
  device->done_event_ = UniqueHandle(CreateEventW(nullptr, FALSE, FALSE, nullptr));
  // Opening at 44.1 kHz checks that the device takes the format at all before it is handed out.
  if (!device->done_event_.IsOpen() || !device->OpenAt(kProbeRate)) return nullptr;
  return device;
}

WaveDevice::~WaveDevice() {
  Close();
}

bool WaveDevice::OpenAt(long rate) {
  Close();
  const WAVEFORMATEX format = Format(rate);
  HWAVEOUT device = nullptr;
  if (waveOutOpen(&device, WAVE_MAPPER, &format, reinterpret_cast<DWORD_PTR>(done_event_.Get()), 0,
                  CALLBACK_EVENT) != MMSYSERR_NOERROR) {
    return false;
  }
  device_ = device;
  rate_ = rate;
  // Each block is allocated on its own, so its WAVEHDR stays at one address while the device holds
  // it, even when blocks_ grows.
  for (int i = 0; i < kBlocks; ++i) {
    auto block = std::make_unique<Block>();
    block->bytes.resize(kBlockBytes);
    block->header.lpData = reinterpret_cast<LPSTR>(block->bytes.data());
    block->header.dwBufferLength = static_cast<DWORD>(block->bytes.size());
    if (waveOutPrepareHeader(device_, &block->header, sizeof block->header) != MMSYSERR_NOERROR) {
      // Close unprepares only the headers already pushed; the one that failed was never pushed.
      Close();
      return false;
    }
    blocks_.push_back(std::move(block));
  }
  written_ = 0;
  last_position_ = 0;
  position_wraps_ = 0;
  return true;
}

// waveOutReset hands every queued block back before it returns, so the blocks may go.
void WaveDevice::Close() {
  if (device_ != nullptr) {
    waveOutReset(device_);
    for (const auto& block : blocks_)
      waveOutUnprepareHeader(device_, &block->header, sizeof block->header);
    waveOutClose(device_);
  }
  device_ = nullptr;
  blocks_.clear();
  rate_ = 0;
}

bool WaveDevice::Start(long rate) {
  if (device_ != nullptr && rate == rate_) {
    Reset();
    return true;
  }
  return OpenAt(rate);
}

void WaveDevice::Reset() {
  if (device_ != nullptr) waveOutReset(device_);
  // waveOutReset returns every block, so each counts as free without a look at WHDR_DONE.
  for (const auto& block : blocks_)
    block->queued = false;
  written_ = 0;
  last_position_ = 0;
  position_wraps_ = 0;
}

int WaveDevice::FreeBlocks() {
  int free = 0;
  for (const auto& block : blocks_) {
    if (block->queued && (block->header.dwFlags & WHDR_DONE) != 0) block->queued = false;
    if (!block->queued) ++free;
  }
  return free;
}

void WaveDevice::Write(std::span<const unsigned char> samples) {
  FreeBlocks();
  const auto free = std::find_if(blocks_.begin(), blocks_.end(),
                                 [](const auto& block) { return !block->queued; });
  // With no free block, or more bytes than a block holds, the samples are dropped and written_
  // stays as it was.
  if (free == blocks_.end() || samples.size() > kBlockBytes) return;
  Block& block = **free;
  std::memcpy(block.bytes.data(), samples.data(), samples.size());
  block.header.dwBufferLength = static_cast<DWORD>(samples.size());
  // Cleared so that FreeBlocks does not take the block as finished before the device has played
  // it.
  block.header.dwFlags &= ~static_cast<DWORD>(WHDR_DONE);
  if (waveOutWrite(device_, &block.header, sizeof block.header) != MMSYSERR_NOERROR) return;
  block.queued = true;
  written_ += static_cast<std::int64_t>(samples.size() / kBytesPerSample);
}

// Some drivers count bytes rather than samples, and say so in the answer.
std::int64_t WaveDevice::PlayedSamples() {
  if (device_ == nullptr) return 0;
  MMTIME time{};
  time.wType = TIME_SAMPLES;
  if (waveOutGetPosition(device_, &time, sizeof time) != MMSYSERR_NOERROR) return 0;
  std::uint32_t position = time.u.sample;
  if (time.wType == TIME_BYTES) position = time.u.cb / kBytesPerSample;
  // A position smaller than the last one means the 32-bit count wrapped: last 4294967000 and now
  // 200 give one wrap, so the result is 4294967496.
  if (position < last_position_) ++position_wraps_;
  last_position_ = position;
  // Capped at written_, so the result never exceeds the samples queued.
  return std::min(written_, (position_wraps_ << 32) + position);
}

void WaveDevice::Wait(HANDLE wake, int free_blocks, double timeout_s) {
  // Returns at once when enough blocks are free; otherwise the wait ends when wake is set or when
  // any block finishes and sets done_event_.
  if (FreeBlocks() >= free_blocks) return;
  const HANDLE events[] = {wake, done_event_.Get()};
  WaitForMultipleObjects(2, events, FALSE, WaitMilliseconds(timeout_s));
}

}  // namespace jelt::win32
