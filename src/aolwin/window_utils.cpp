#include "aolwin/window_utils.h"

#include <cstdint>
#include <string>

#include "platform/keep_on_screen.h"

namespace jelt::aolwin {

void CentreForm(platform::UiHost& ui, platform::Form& form) {
  const platform::ScreenSize screen = ui.Screen();
  form.Move(screen.width_twips / 2 - form.Width() / 2,
            static_cast<int>(screen.height_twips * 0.85 / 2 - form.Height() / 2.0));
}

void KeepOnTop(platform::UiHost& ui, platform::Form& form) {
  ui.KeepOnTop(form);
}

void DragWindow(platform::UiHost& ui, platform::Form& form) {
  ui.DragForm(form);
}

void KeepOnScreen(platform::UiHost& ui, platform::EventLoop& loop, platform::Form& form) {
  platform::KeepOnScreen(ui, loop, form);
}

void PlaySoundFile(platform::Sound& sound, platform::Files& files, const std::string& path) {
  if (files.KindOf(path) == platform::PathKind::kRegularFile) sound.PlayWave(path);
}

int RandomNumber(platform::Random& random, int n) {
  return static_cast<int>(n * random.NextFraction() + 1);
}

namespace {

constexpr std::uint64_t kWipeBlockBytes = 4096;

// Every block of "X", then of spaces, over the file's length and one block beyond it.
bool OverwriteBlocks(platform::OpenFile& file, std::uint64_t length) {
  const std::string exes(kWipeBlockBytes, 'X');
  const std::string spaces(kWipeBlockBytes, ' ');
  const std::uint64_t blocks = length / kWipeBlockBytes + 1;
  for (std::uint64_t block = 0; block < blocks; ++block) {
    const std::uint64_t at = block * kWipeBlockBytes;
    if (!file.WriteAt(at, exes) || !file.WriteAt(at, spaces)) return false;
  }
  return true;
}

}  // namespace

platform::WipeResult WipeFile(platform::Files& files, const std::string& path) {
  return files.Wipe(path, OverwriteBlocks);
}

}  // namespace jelt::aolwin
