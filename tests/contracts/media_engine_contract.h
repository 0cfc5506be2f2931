// One contract for every media engine, run by each world's tests: the simulated one in
// virtual time, and the real ones in real time on an output that plays nothing. The real
// engines' files are short; their positions and end moments are held against the loop's
// own clock, which a late wake-up of the test cannot fool, with a margin for a busy
// machine.
//
//   struct MyWorld {
//     static constexpr double kMargin_s = ...;
//     platform::EventLoop loop;  // the loop the engine posts its events to
//     std::unique_ptr<platform::MediaEngine> NewEngine();
//     // The file's length as the world's engines measure it.
//     static double MeasuredSeconds(const std::string& path);
//   };
//   INSTANTIATE_TYPED_TEST_SUITE_P(My, MediaEngineContract, MyWorld);
//
// The engines that decode the file as they play (not the simulated one, which plays its
// measured length in virtual time) run RealMediaEngineContract too.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "platform/media_engine.h"
#include "support/mp3_writer.h"
#include "support/temp_dir.h"

namespace jelt::test {

using platform::MediaEngine;

template <class World>
class MediaEngineContract : public testing::Test {
 protected:
  static constexpr double kMargin_s = World::kMargin_s;

  void SetUp() override {
    engine_ = world_.NewEngine();
    engine_->on_end_of_stream = [this] { ends_at_.push_back(Now()); };
    engine_->on_open_state_change = [this] { ++open_changes_; };
  }

  MediaEngine& Engine() { return *engine_; }
  double Now() { return world_.loop.Now(); }
  void RunFor(double seconds) { world_.loop.WaitUntil(Now() + seconds); }
  static double MeasuredSeconds(const std::string& path) { return World::MeasuredSeconds(path); }
  std::string Mp3(const std::string& name, double seconds) {
    const std::string path = dir_ / name;
    WriteMp3(path, Mp3Spec{.seconds = seconds});
    return path;
  }

  World world_;
  TempDir dir_;
  std::unique_ptr<MediaEngine> engine_;
  std::vector<double> ends_at_;  // loop time of each EndOfStream
  int open_changes_ = 0;
};

TYPED_TEST_SUITE_P(MediaEngineContract);

TYPED_TEST_P(MediaEngineContract, NothingOpenHasDefaultsAndRefusesEverything) {
  MediaEngine& engine = this->Engine();
  EXPECT_EQ(engine.Duration(), 0);
  EXPECT_EQ(engine.PlayState(), MediaEngine::kStopped);
  EXPECT_EQ(engine.Volume(), 0);
  EXPECT_FALSE(engine.Mute());
  EXPECT_EQ(engine.PlayCount(), 1);
  EXPECT_FALSE(engine.SetCurrentPosition(0));
  engine.Play();
  EXPECT_EQ(engine.PlayState(), MediaEngine::kStopped);
  EXPECT_EQ(engine.CurrentPosition(), 0);
}

TYPED_TEST_P(MediaEngineContract, OpenStartsAtOnceWithTheMeasuredLength) {
  MediaEngine& engine = this->Engine();
  const std::string song = this->Mp3("song.mp3", 2.0);
  const double opened_at_s = this->Now();
  engine.Open(song);
  EXPECT_EQ(engine.PlayState(), MediaEngine::kPlaying);
  EXPECT_DOUBLE_EQ(engine.Duration(), this->MeasuredSeconds(song));
  EXPECT_NEAR(engine.Duration(), 2.0, 0.03);
  EXPECT_EQ(this->open_changes_, 0) << "the event comes through the loop, not from Open";

  this->RunFor(0.4);
  EXPECT_EQ(this->open_changes_, 1);
  // What has been heard, not what the decoder has got through.
  EXPECT_NEAR(engine.CurrentPosition(), this->Now() - opened_at_s, this->kMargin_s);
}

TYPED_TEST_P(MediaEngineContract, EveryOpenIsFollowedByOpenStateChange) {
  MediaEngine& engine = this->Engine();
  const std::string song = this->Mp3("song.mp3", 1.0);
  for (const std::string& path : {song, this->dir_ / "missing.mp3", song}) {
    const int before = this->open_changes_;
    engine.Open(path);
    this->RunFor(0.05);
    EXPECT_EQ(this->open_changes_, before + 1) << path;
  }
  // Opens in quick succession: the handler runs once, when the last file is open.
  engine.Open(song);
  engine.Open(this->Mp3("other.mp3", 0.5));
  this->RunFor(0.05);
  EXPECT_EQ(this->open_changes_, 4);
}

TYPED_TEST_P(MediaEngineContract, AFileThatCannotBeOpenedReplacesTheOldOneQuietly) {
  MediaEngine& engine = this->Engine();
  const std::string song = this->Mp3("song.mp3", 0.5);
  // A named pipe in a song's place is refused at once, not waited on.
  for (const std::string& bad :
       {this->dir_ / "missing.mp3", this->dir_.Write("notes.mp3", "just some text\n"),
        this->dir_.Fifo("pipe.mp3")}) {
    engine.Open(song);
    this->RunFor(0.1);
    engine.Open(bad);
    EXPECT_EQ(engine.Duration(), 0) << bad;
    EXPECT_EQ(engine.PlayState(), MediaEngine::kStopped) << bad;
    EXPECT_FALSE(engine.SetCurrentPosition(0)) << bad;
    engine.Play();
    EXPECT_EQ(engine.PlayState(), MediaEngine::kStopped) << bad;
    this->RunFor(0.6);  // past the end of the song it replaced
    EXPECT_TRUE(this->ends_at_.empty()) << bad;
  }
}

TYPED_TEST_P(MediaEngineContract, PauseHoldsThePositionAndPlayResumesThere) {
  MediaEngine& engine = this->Engine();
  const double opened_at_s = this->Now();
  engine.Open(this->Mp3("song.mp3", 2.0));
  this->RunFor(0.4);
  engine.Pause();
  EXPECT_EQ(engine.PlayState(), MediaEngine::kPaused);
  const double held_s = engine.CurrentPosition();
  EXPECT_NEAR(held_s, this->Now() - opened_at_s, this->kMargin_s);
  this->RunFor(0.3);
  EXPECT_EQ(engine.CurrentPosition(), held_s);

  const double resumed_at_s = this->Now();
  engine.Play();
  EXPECT_EQ(engine.PlayState(), MediaEngine::kPlaying);
  this->RunFor(0.3);
  EXPECT_NEAR(engine.CurrentPosition(), held_s + (this->Now() - resumed_at_s), this->kMargin_s);
}

TYPED_TEST_P(MediaEngineContract, StopKeepsTheFileAndPlayStartsItAgain) {
  MediaEngine& engine = this->Engine();
  engine.Open(this->Mp3("song.mp3", 0.8));
  const double duration_s = engine.Duration();
  this->RunFor(0.4);
  engine.Stop();
  EXPECT_EQ(engine.PlayState(), MediaEngine::kStopped);
  EXPECT_EQ(engine.CurrentPosition(), 0);
  EXPECT_EQ(engine.Duration(), duration_s);
  this->RunFor(0.6);  // past where the file would have ended
  EXPECT_TRUE(this->ends_at_.empty());

  const double started_at_s = this->Now();
  engine.Play();
  EXPECT_EQ(engine.PlayState(), MediaEngine::kPlaying);
  this->RunFor(0.2);
  EXPECT_NEAR(engine.CurrentPosition(), this->Now() - started_at_s, this->kMargin_s);
}

TYPED_TEST_P(MediaEngineContract, SeekingMovesWithinTheFileAndRefusesOutsideIt) {
  MediaEngine& engine = this->Engine();
  engine.Open(this->Mp3("song.mp3", 2.0));
  const double duration_s = engine.Duration();
  engine.Pause();
  ASSERT_TRUE(engine.SetCurrentPosition(1.25));
  EXPECT_EQ(engine.CurrentPosition(), 1.25);
  EXPECT_EQ(engine.PlayState(), MediaEngine::kPaused);

  for (const double refused_s :
       {-0.5, -1e-6, duration_s + 0.01, 1e9, std::numeric_limits<double>::quiet_NaN()}) {
    EXPECT_FALSE(engine.SetCurrentPosition(refused_s)) << refused_s;
    EXPECT_EQ(engine.CurrentPosition(), 1.25) << refused_s;
    EXPECT_EQ(engine.PlayState(), MediaEngine::kPaused) << refused_s;
  }

  // While playing, the file goes on from the new position and ends that much sooner.
  engine.Play();
  const double sought_at_s = this->Now();
  ASSERT_TRUE(engine.SetCurrentPosition(duration_s - 0.5));
  EXPECT_NEAR(engine.CurrentPosition(), duration_s - 0.5, this->kMargin_s);
  this->RunFor(0.5 + 2 * this->kMargin_s + 0.1);
  ASSERT_EQ(this->ends_at_.size(), 1u);
  EXPECT_NEAR(this->ends_at_[0], sought_at_s + 0.5, this->kMargin_s);
}

TYPED_TEST_P(MediaEngineContract, PlayingOnceEndsOnceAtTheEnd) {
  MediaEngine& engine = this->Engine();
  const double opened_at_s = this->Now();
  engine.Open(this->Mp3("song.mp3", 0.8));
  const double duration_s = engine.Duration();
  this->RunFor(duration_s + 2 * this->kMargin_s + 0.1);
  ASSERT_EQ(this->ends_at_.size(), 1u);
  EXPECT_NEAR(this->ends_at_[0], opened_at_s + duration_s, this->kMargin_s);
  EXPECT_NE(engine.PlayState(), MediaEngine::kPlaying);
  this->RunFor(duration_s);
  EXPECT_EQ(this->ends_at_.size(), 1u);
}

TYPED_TEST_P(MediaEngineContract, PlayCountZeroRepeatsWithoutEnd) {
  MediaEngine& engine = this->Engine();
  engine.SetPlayCount(0);
  const double opened_at_s = this->Now();
  engine.Open(this->Mp3("song.mp3", 0.5));
  const double duration_s = engine.Duration();
  this->RunFor(2.5 * duration_s);
  EXPECT_TRUE(this->ends_at_.empty());
  EXPECT_EQ(engine.PlayState(), MediaEngine::kPlaying);
  const double position_s = engine.CurrentPosition();
  EXPECT_NEAR(position_s, std::fmod(this->Now() - opened_at_s, duration_s), this->kMargin_s);

  // Back to playing once: the file ends when it next comes to its end.
  const double once_at_s = this->Now();
  engine.SetPlayCount(1);
  this->RunFor(duration_s + 2 * this->kMargin_s + 0.1);
  ASSERT_EQ(this->ends_at_.size(), 1u);
  EXPECT_NEAR(this->ends_at_[0], once_at_s + (duration_s - position_s), this->kMargin_s);
}

TYPED_TEST_P(MediaEngineContract, OpenReplacesAPlayingFileWithoutEndingIt) {
  MediaEngine& engine = this->Engine();
  engine.Open(this->Mp3("first.mp3", 0.6));
  this->RunFor(0.3);
  const double replaced_at_s = this->Now();
  engine.Open(this->Mp3("second.mp3", 1.2));
  const double duration_s = engine.Duration();
  EXPECT_EQ(engine.PlayState(), MediaEngine::kPlaying);
  EXPECT_NEAR(engine.CurrentPosition(), 0, this->kMargin_s);
  this->RunFor(duration_s + 2 * this->kMargin_s + 0.1);
  ASSERT_EQ(this->ends_at_.size(), 1u) << "the first file must not end";
  EXPECT_NEAR(this->ends_at_[0], replaced_at_s + duration_s, this->kMargin_s);
}

TYPED_TEST_P(MediaEngineContract, VolumeMuteAndPlayCountAreKeptAcrossFiles) {
  MediaEngine& engine = this->Engine();
  engine.SetVolume(-1234);
  engine.SetMute(true);
  engine.SetPlayCount(0);
  engine.Open(this->Mp3("song.mp3", 0.5));
  engine.Open(this->Mp3("other.mp3", 0.5));
  EXPECT_EQ(engine.Volume(), -1234);
  EXPECT_TRUE(engine.Mute());
  EXPECT_EQ(engine.PlayCount(), 0);
  engine.SetVolume(-2500);
  engine.SetMute(false);
  EXPECT_EQ(engine.Volume(), -2500);
  EXPECT_FALSE(engine.Mute());
}

TYPED_TEST_P(MediaEngineContract, NoEventArrivesAfterTheEngineIsGone) {
  std::unique_ptr<MediaEngine> engine = this->world_.NewEngine();
  engine->on_end_of_stream = [this] { this->ends_at_.push_back(this->Now()); };
  engine->on_open_state_change = [this] { ++this->open_changes_; };
  engine->Open(this->Mp3("song.mp3", 0.3));
  this->RunFor(0.1);
  ASSERT_EQ(this->open_changes_, 1);
  engine->Open(this->Mp3("other.mp3", 0.3));  // its OpenStateChange is still queued
  engine.reset();
  this->RunFor(0.5);
  EXPECT_TRUE(this->ends_at_.empty());
  EXPECT_EQ(this->open_changes_, 1);
}

REGISTER_TYPED_TEST_SUITE_P(
    MediaEngineContract, NothingOpenHasDefaultsAndRefusesEverything,
    OpenStartsAtOnceWithTheMeasuredLength, EveryOpenIsFollowedByOpenStateChange,
    AFileThatCannotBeOpenedReplacesTheOldOneQuietly, PauseHoldsThePositionAndPlayResumesThere,
    StopKeepsTheFileAndPlayStartsItAgain, SeekingMovesWithinTheFileAndRefusesOutsideIt,
    PlayingOnceEndsOnceAtTheEnd, PlayCountZeroRepeatsWithoutEnd,
    OpenReplacesAPlayingFileWithoutEndingIt, VolumeMuteAndPlayCountAreKeptAcrossFiles,
    NoEventArrivesAfterTheEngineIsGone);

template <class World>
class RealMediaEngineContract : public MediaEngineContract<World> {};

TYPED_TEST_SUITE_P(RealMediaEngineContract);

// A song that stops giving sound while it loops (overwritten on the disk, as a wipe does to
// the song playing) ends once, when what it gave has been heard, rather than being
// started over again and again for as long as it loops.
TYPED_TEST_P(RealMediaEngineContract, ALoopingSongThatStopsGivingSoundEndsOnce) {
  MediaEngine& engine = this->Engine();
  const std::string song = this->dir_ / "song.mp3";
  // More than the engines read ahead of the decoder, so that the rest comes from the disk.
  WriteMp3(song, Mp3Spec{.seconds = 2, .kbps = 320});
  engine.SetPlayCount(0);
  engine.Open(song);
  this->RunFor(0.2);
  this->dir_.Write("song.mp3", std::string(100'000, ' '));
  for (int i = 0; i < 150 && this->ends_at_.empty(); ++i)
    this->RunFor(0.1);
  ASSERT_EQ(this->ends_at_.size(), 1u);
  EXPECT_EQ(engine.PlayState(), MediaEngine::kStopped);
  this->RunFor(0.5);
  EXPECT_EQ(this->ends_at_.size(), 1u);
}

REGISTER_TYPED_TEST_SUITE_P(RealMediaEngineContract, ALoopingSongThatStopsGivingSoundEndsOnce);

}  // namespace jelt::test
