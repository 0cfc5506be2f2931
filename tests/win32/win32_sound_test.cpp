#include "win32/win32_sound.h"

#include <gtest/gtest.h>

#include <string>

#include "support/temp_dir.h"
#include "support/wave_bytes.h"

namespace jelt::test {
namespace {

// Each file is played or skipped; a call while another sound plays replaces it, and a
// sound still playing from memory stops before its bytes go. Faults here show as a crash,
// or as a test that never ends when the sound waits on a named pipe.
TEST(Win32Sound, PlaysOrSkipsEachFileAndReplacesTheSoundStillPlaying) {
  const TempDir dir;
  const std::string files[] = {
      dir.Write("stereo16.wav", WaveBytes(2, 16, 22050 * 4 / 5)),
      dir.Write("mono8.wav", WaveBytes(1, 8, 22050 / 5)),
      dir.Write("float.wav", WaveBytes(1, 32, 4000, 3)),
      dir.Write("cut.wav", WaveBytes(2, 16, 4000).substr(0, 30)),
      dir.Write("notes.wav", "not a sound at all"),
      dir / "missing.wav",
      dir.Fifo("pipe.wav"),
      dir / "nul.wav",
  };
  win32::Win32Sound sound;
  for (const std::string& path : files)
    sound.PlayWave(path);
  sound.PlayWave(files[0]);
}

}  // namespace
}  // namespace jelt::test
