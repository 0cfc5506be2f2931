// The start sound on Windows: a wave file played by sndPlaySoundA, which returns at once.
// The file is read here, and only when it is a regular file (a named pipe or a device in
// its place is not waited on), and handed over from memory, so that its name may hold any
// character whatever the process's code page; its headers are made true to its bytes
// first (win32/memory_wave.h). A file that cannot be played is skipped
// without a word, and without the default sound in its place; a new call stops the sound
// still playing.
#pragma once

#include <string>

#include "platform/sound.h"
#include "win32/win32_files.h"

namespace jelt::win32 {

class Win32Sound final : public platform::Sound {
 public:
  Win32Sound() = default;
  Win32Sound(const Win32Sound&) = delete;
  Win32Sound& operator=(const Win32Sound&) = delete;
  ~Win32Sound() override;

  void PlayWave(const std::string& path) override;

 private:
  Win32Files files_;
  // The sound playing from memory; it must outlive the playing.
  std::string wave_;
};

}  // namespace jelt::win32
