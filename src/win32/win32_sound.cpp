#include "win32/win32_sound.h"

#include <windows.h>
// After windows.h, whose types it uses.
#include <mmsystem.h>

#include <optional>

#include "platform/whole_file.h"
#include "win32/memory_wave.h"

namespace jelt::win32 {

Win32Sound::~Win32Sound() {
  sndPlaySoundA(nullptr, 0);
}

// Stopping the sound that plays returns only once it has stopped, so its bytes may go.
void Win32Sound::PlayWave(const std::string& path) {
  sndPlaySoundA(nullptr, 0);
  wave_.clear();
  const std::optional<std::string> bytes = platform::ReadWholeFile(files_, path);
  std::optional<std::string> wave = bytes ? MemoryWave(*bytes) : std::nullopt;
  if (!wave) return;
  wave_ = std::move(*wave);
  sndPlaySoundA(wave_.data(), SND_ASYNC | SND_MEMORY | SND_NODEFAULT);
}

}  // namespace jelt::win32
