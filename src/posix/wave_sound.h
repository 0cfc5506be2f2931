// The start sound on Linux: a PCM wave file (8- or 16-bit, mono or stereo) played through
// libout123 on a thread of its own. PlayWave returns at once; a file that cannot be
// played, or is not a regular file, is skipped without a word (a named pipe is not waited
// on), and a new call stops the sound still playing.
#pragma once

#include <atomic>
#include <functional>
#include <string>
#include <thread>

#include "platform/sound.h"
#include "posix/audio_output.h"

namespace jelt::posix {

class WaveSound final : public platform::Sound {
 public:
  explicit WaveSound(OutputDriver driver = OutputDriver::kDefault) : driver_(driver) {}
  WaveSound(const WaveSound&) = delete;
  WaveSound& operator=(const WaveSound&) = delete;
  ~WaveSound() override { StopPlaying(); }

  void PlayWave(const std::string& path) override;

  // What became of a file: its samples went to the output (to their end, or until the next
  // sound stopped them), or it was skipped.
  enum class Outcome { kPlayed, kSkipped };
  // Told on the player's thread once a file is done with; set it before the first PlayWave.
  std::function<void(const std::string& path, Outcome outcome)> on_done;

 private:
  void StopPlaying();
  Outcome PlayFile(const std::string& path);

  const OutputDriver driver_;
  std::atomic<bool> stop_{false};
  std::thread player_;
};

}  // namespace jelt::posix
