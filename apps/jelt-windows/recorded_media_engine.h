// A media engine that tells what it was asked to do, in the texts of the simulated desktop's
// engine (sim/sim_media_engine.h), so that a world running jelt.exe prints what jelt-sim
// prints: "[open] PATH", "[stop]", "[pause]", "[play]", "[seek] SECONDS", "[volume] N",
// "[mute] on|off", "[repeat] on|off", "[end] PATH". Only calls that change something are told.
// The engine it wraps does the playing.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/media_engine.h"

namespace jelt::windows_app {

class RecordedMediaEngine final : public platform::MediaEngine {
 public:
  RecordedMediaEngine(std::unique_ptr<platform::MediaEngine> engine,
                      std::function<void(const std::string& event)> tell);

  void Open(const std::string& path) override;
  void Play() override;
  void Pause() override;
  void Stop() override;
  int PlayState() const override { return engine_->PlayState(); }

  double CurrentPosition() const override { return engine_->CurrentPosition(); }
  bool SetCurrentPosition(double seconds) override;
  double Duration() const override { return engine_->Duration(); }

  int Volume() const override { return engine_->Volume(); }
  void SetVolume(int hundredths_db) override;
  bool Mute() const override { return engine_->Mute(); }
  void SetMute(bool mute) override;
  int PlayCount() const override { return engine_->PlayCount(); }
  void SetPlayCount(int count) override;

 private:
  std::unique_ptr<platform::MediaEngine> engine_;
  std::function<void(const std::string& event)> tell_;
  std::string path_;
};

}  // namespace jelt::windows_app
