/*
 * Plays a PCM wave file on a thread of its own. It reads the whole file, turns its RIFF chunks
 * into signed 16-bit interleaved samples, and feeds them to an AudioOutput in chunks of whole
 * frames, checking stop_ before each chunk. PlayWave stops and joins the previous player first, so
 * one call's thread has ended before the next begins. on_done runs on the player thread.
 */
#include "posix/wave_sound.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <vector>

#include "platform/whole_file.h"
#include "posix/posix_files.h"

namespace jelt::posix {

namespace {

constexpr std::size_t kChunkBytes = 4096;

struct Wave {
  long rate = 0;
  int channels = 0;
  std::vector<unsigned char> samples;  // signed 16-bit, interleaved
};

// Reads `width` bytes little-endian from `at`, so 0x44 0xAC 0x00 0x00 gives 0xAC44, which is
// 44100; callers keep the bytes in range.
std::uint32_t Little(const std::string& bytes, std::size_t at, int width) {
  std::uint32_t value = 0;
  for (int i = width - 1; i >= 0; --i) {
    value = value << 8 | static_cast<unsigned char>(bytes[at + i]);
  }
  return value;
}

// The RIFF chunks of a plain PCM wave file: "fmt " with the format, "data" with the samples.
std::optional<Wave> ParseWave(const std::string& bytes) {
  if (bytes.size() < 12 || bytes.compare(0, 4, "RIFF") != 0 || bytes.compare(8, 4, "WAVE") != 0) {
    return std::nullopt;
  }
  int bits = 0;
  Wave wave;
  std::size_t at = 12;
  while (at + 8 <= bytes.size()) {
    const std::string id = bytes.substr(at, 4);
    // A size field larger than what remains is cut to the remaining bytes, so a truncated file
    // still yields its samples.
    const std::size_t size = std::min<std::size_t>(Little(bytes, at + 4, 4), bytes.size() - at - 8);
    const std::size_t body = at + 8;
    // The fmt layout is: format tag at 0, channels at 2, rate at 4, and bits per sample at 14.
    if (id == "fmt " && size >= 16) {
      if (Little(bytes, body, 2) != 1) return std::nullopt;  // not PCM
      wave.channels = static_cast<int>(Little(bytes, body + 2, 2));
      wave.rate = static_cast<long>(Little(bytes, body + 4, 4));
      bits = static_cast<int>(Little(bytes, body + 14, 2));
    } else if (id == "data" && bits != 0) {
      if (bits == 16) {
        // An odd trailing byte is dropped: a size of 1001 keeps 1000.
        wave.samples.assign(bytes.begin() + body, bytes.begin() + body + size / 2 * 2);
      } else if (bits == 8) {
        // Unsigned 8-bit samples widened to the signed 16-bit ones the output takes.
        wave.samples.reserve(size * 2);
        for (std::size_t i = 0; i < size; ++i) {
          // 8-bit samples are centred on 128, so 255 gives 127*256 = 32512 and 0 gives -32768; the
          // low byte is stored first.
          const int sample = (static_cast<unsigned char>(bytes[body + i]) - 128) * 256;
          wave.samples.push_back(static_cast<unsigned char>(sample & 0xFF));
          wave.samples.push_back(static_cast<unsigned char>(sample >> 8 & 0xFF));
        }
      }
      // Only the first data chunk read after a format is used; other bit depths leave the samples
      // empty, and the check below then rejects them.
      break;
    }
    // Chunks are padded to an even length, so a 7-byte body is followed by the next chunk 8 bytes
    // later.
    at = body + size + size % 2;
  }
  const bool playable = (bits == 8 || bits == 16) && (wave.channels == 1 || wave.channels == 2) &&
                        wave.rate > 0 && !wave.samples.empty();
  if (!playable) return std::nullopt;
  return wave;
}

}  // namespace

void WaveSound::PlayWave(const std::string& path) {
  StopPlaying();
  // stop_ is cleared only after the join, so the new thread cannot see the old stop request.
  stop_ = false;
  player_ = std::thread([this, path] {
    const Outcome outcome = PlayFile(path);
    if (on_done) on_done(path, outcome);
  });
}

void WaveSound::StopPlaying() {
  stop_ = true;
  if (player_.joinable()) player_.join();
}

WaveSound::Outcome WaveSound::PlayFile(const std::string& path) {
  PosixFiles files;
  const std::optional<std::string> bytes = platform::ReadWholeFile(files, path);
  // An unreadable file, an unparsable one, or an output that will not start are all reported as
  // kSkipped.
  if (!bytes) return Outcome::kSkipped;
  std::optional<Wave> wave = ParseWave(*bytes);
  if (!wave) return Outcome::kSkipped;
  AudioOutput output(driver_);
  if (!output.Start(wave->rate, wave->channels)) return Outcome::kSkipped;
  const std::size_t frame_bytes = 2 * static_cast<std::size_t>(wave->channels);
  // Frames are 2 or 4 bytes, so 4096 is already a multiple of either; the rounding keeps each
  // chunk to whole frames.
  const std::size_t chunk_bytes = kChunkBytes / frame_bytes * frame_bytes;
  for (std::size_t at = 0; at < wave->samples.size(); at += chunk_bytes) {
    // A stop request drops what the output still holds, and it counts as kPlayed.
    if (stop_) {
      output.Drop();
      return Outcome::kPlayed;
    }
    const std::size_t bytes = std::min(chunk_bytes, wave->samples.size() - at);
    output.Play({wave->samples.data() + at, bytes});
  }
  output.Drain();
  return Outcome::kPlayed;
}

}  // namespace jelt::posix
