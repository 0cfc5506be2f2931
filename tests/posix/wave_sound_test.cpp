#include "posix/wave_sound.h"

#include <gtest/gtest.h>

#include <iterator>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include "support/temp_dir.h"
#include "support/wave_bytes.h"

namespace jelt::test {
namespace {

// Each file is played or skipped; a call while another sound plays replaces it, and the
// object stops its thread when it goes. Faults here show as a crash or a sanitizer report,
// or as a test that never ends when the player waits on a named pipe.
TEST(WaveSound, PlaysOrSkipsEachFileAndReplacesTheSoundStillPlaying) {
  using Outcome = posix::WaveSound::Outcome;
  const TempDir dir;
  const std::pair<std::string, Outcome> files[] = {
      {dir.Write("stereo16.wav", WaveBytes(2, 16, 22050 * 4 / 5)), Outcome::kPlayed},
      {dir.Write("mono8.wav", WaveBytes(1, 8, 22050 / 5)), Outcome::kPlayed},
      {dir.Write("float.wav", WaveBytes(1, 32, 4000, 3)), Outcome::kSkipped},
      {dir.Write("cut.wav", WaveBytes(2, 16, 4000).substr(0, 30)), Outcome::kSkipped},
      {dir.Write("notes.wav", "not a sound at all"), Outcome::kSkipped},
      {dir / "missing.wav", Outcome::kSkipped},
      {dir.Fifo("pipe.wav"), Outcome::kSkipped},
      {dir / "stereo16.wav", Outcome::kPlayed},
  };
  std::mutex lock;
  std::vector<std::pair<std::string, Outcome>> done;
  {
    posix::WaveSound sound(posix::OutputDriver::kDummy);
    sound.on_done = [&](const std::string& path, Outcome outcome) {
      const std::lock_guard<std::mutex> held(lock);
      done.emplace_back(path, outcome);
    };
    for (const auto& [path, outcome] : files)
      sound.PlayWave(path);
  }
  ASSERT_EQ(done.size(), std::size(files));
  for (std::size_t i = 0; i < done.size(); ++i) {
    EXPECT_EQ(done[i].first, files[i].first);
    EXPECT_EQ(done[i].second, files[i].second) << files[i].first;
  }
}

}  // namespace
}  // namespace jelt::test
