/*
 * Wraps a media engine and tells each change it makes. It compares the wrapped engine's state
 * before and after each call, so calls that change nothing stay silent. The engine's own callbacks
 * are rerouted through this object.
 */
#include "recorded_media_engine.h"

#include <cmath>
#include <utility>

#include "platform/number.h"

namespace jelt::windows_app {

namespace {

// To the microsecond, as the simulated engine tells a seek.
std::string MicrosecondText(double value) {
  // For example, 12.3456789 becomes 12.345679; a value that rounds to zero, negative zero
  // included, is written as 0.
  const double rounded = std::round(value * 1e6) / 1e6;
  return platform::ShortestDecimal(rounded == 0 ? 0.0 : rounded);
}

}  // namespace

RecordedMediaEngine::RecordedMediaEngine(std::unique_ptr<platform::MediaEngine> engine,
                                         std::function<void(const std::string& event)> tell)
    : engine_(std::move(engine)), tell_(std::move(tell)) {
  // Tells the end with the path of the last Open, then passes on to the program's own handler.
  engine_->on_end_of_stream = [this] {
    tell_("[end] " + path_);
    if (on_end_of_stream) on_end_of_stream();
  };
  engine_->on_open_state_change = [this] {
    if (on_open_state_change) on_open_state_change();
  };
}

void RecordedMediaEngine::Open(const std::string& path) {
  tell_("[open] " + path);
  path_ = path;
  engine_->Open(path);
}

void RecordedMediaEngine::Play() {
  // Read before Play, since afterwards the engine is already playing.
  const bool starts = engine_->Duration() > 0 && engine_->PlayState() != kPlaying;
  engine_->Play();
  if (starts) tell_("[play]");
}

void RecordedMediaEngine::Pause() {
  const bool pauses = engine_->PlayState() == kPlaying;
  engine_->Pause();
  if (pauses) tell_("[pause]");
}

void RecordedMediaEngine::Stop() {
  const bool stops = engine_->PlayState() != kStopped;
  engine_->Stop();
  if (stops) tell_("[stop]");
}

bool RecordedMediaEngine::SetCurrentPosition(double seconds) {
  if (!engine_->SetCurrentPosition(seconds)) return false;
  tell_("[seek] " + MicrosecondText(seconds));
  return true;
}

void RecordedMediaEngine::SetVolume(int hundredths_db) {
  const int before = engine_->Volume();
  engine_->SetVolume(hundredths_db);
  if (engine_->Volume() != before) tell_("[volume] " + std::to_string(engine_->Volume()));
}

void RecordedMediaEngine::SetMute(bool mute) {
  const bool before = engine_->Mute();
  engine_->SetMute(mute);
  if (engine_->Mute() != before) tell_(engine_->Mute() ? "[mute] on" : "[mute] off");
}

void RecordedMediaEngine::SetPlayCount(int count) {
  // A play count of 0 counts as repeating, so only a change across zero is told: 1 to 0 tells
  // "[repeat] on", while 2 to 5 tells nothing.
  const bool looped = engine_->PlayCount() == 0;
  engine_->SetPlayCount(count);
  const bool loops = engine_->PlayCount() == 0;
  if (loops != looped) tell_(loops ? "[repeat] on" : "[repeat] off");
}

}  // namespace jelt::windows_app
