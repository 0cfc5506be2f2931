#include "aolwin/window_utils.h"

#include <cstdint>
#include <string>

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

namespace {

constexpr int kGlideStep = 10;
// A window that ends nearer than this to an edge of the screen goes against it.
constexpr int kSnapDistance = 400;

// One side of the window's place: its left or its top, against the screen's width or height.
class Side {
 public:
  Side(platform::Form& form, platform::EventLoop& loop, bool horizontal)
      : form_(form), loop_(loop), horizontal_(horizontal) {}

  int Place() const { return horizontal_ ? form_.Left() : form_.Top(); }
  int Size() const { return horizontal_ ? form_.Width() : form_.Height(); }

  // Steps towards `direction` (+1 or -1) for as long as `more` says, then stands at `end`.
  template <typename More>
  void Glide(int direction, More more, int end) {
    while (more(Place())) {
      loop_.DoEvents();
      Set(Place() + direction * kGlideStep);
    }
    Set(end);
  }

 private:
  void Set(int place) {
    if (horizontal_) {
      form_.Move(place, form_.Top());
    } else {
      form_.Move(form_.Left(), place);
    }
  }

  platform::Form& form_;
  platform::EventLoop& loop_;
  bool horizontal_;
};

}  // namespace

// Each run of steps ends by setting the place outright, so the window stands on the edge
// however far it overshot by the last step.
void KeepOnScreen(platform::UiHost& ui, platform::EventLoop& loop, platform::Form& form) {
  const platform::ScreenSize screen = ui.Screen();
  const platform::Form::Glide glide(form);
  Side left(form, loop, true);
  Side top(form, loop, false);
  const int right_edge = screen.width_twips - left.Size();
  const int bottom_edge = screen.height_twips - top.Size();

  if (left.Place() < 0)
    left.Glide(
        +1, [](int at) { return at < 0; }, 0);
  if (top.Place() < 0)
    top.Glide(
        +1, [](int at) { return at < 0; }, 0);
  if (top.Place() > bottom_edge)
    top.Glide(
        -1, [=](int at) { return at > bottom_edge; }, bottom_edge);
  if (left.Place() > right_edge)
    left.Glide(
        -1, [=](int at) { return at > right_edge; }, right_edge);

  if (left.Place() - kSnapDistance < 0)
    left.Glide(
        -1, [](int at) { return at > 0; }, 0);
  if (top.Place() - kSnapDistance < 0)
    top.Glide(
        -1, [](int at) { return at > 0; }, 0);
  if (left.Place() + kSnapDistance > right_edge)
    left.Glide(
        +1, [=](int at) { return at < right_edge; }, right_edge);
  if (top.Place() + kSnapDistance > bottom_edge)
    top.Glide(
        +1, [=](int at) { return at < bottom_edge; }, bottom_edge);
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
