#include "win32/win32_media_engine.h"

#include <gtest/gtest.h>
#include <windows.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "contracts/media_engine_contract.h"
#include "support/mp3_writer.h"
#include "support/temp_dir.h"
#include "win32/mpeg_file.h"
#include "win32/win32_event_loop.h"
#include "win32/win32_files.h"

namespace jelt::test {
namespace {

struct Win32World {
  static constexpr double kMargin_s = 0.15;
  win32::Win32EventLoop loop;
  std::unique_ptr<MediaEngine> NewEngine() {
    return std::make_unique<win32::Win32MediaEngine>(
        loop, win32::Win32MediaEngine::Options{.output = win32::Win32MediaEngine::Output::kSilent});
  }
  static double MeasuredSeconds(const std::string& path) {
    const std::unique_ptr<win32::MpegFile> file =
        win32::MpegFile::Open(win32::Win32Files().OpenForReading(path));
    return file ? file->DurationSeconds() : 0;
  }
};

}  // namespace

INSTANTIATE_TYPED_TEST_SUITE_P(Win32, MediaEngineContract, Win32World);
INSTANTIATE_TYPED_TEST_SUITE_P(Win32, RealMediaEngineContract, Win32World);

namespace {

// The engine on the sound device itself, through waveOut. The tests' device plays ALSA's
// null device, which takes samples faster than real time, so these tests hold the engine
// to what it does, not to when: songs end once, positions stay within the song, pausing
// holds still, and every event comes on the loop's own thread.
class Win32MediaEngineOnTheDevice : public testing::Test {
 protected:
  void SetUp() override {
    engine_ = std::make_unique<win32::Win32MediaEngine>(world_.loop);
    if (engine_->OutputNotice() != "Sound plays through the sound device (waveOut).") {
      GTEST_SKIP() << "no sound device: " << engine_->OutputNotice();
    }
    engine_->on_end_of_stream = [this] {
      ++ends_;
      threads_.push_back(GetCurrentThreadId());
    };
    engine_->on_open_state_change = [this] { threads_.push_back(GetCurrentThreadId()); };
  }

  // Runs the loop until the song has ended once more, or for `limit_s`.
  bool RunUntilEnd(double limit_s) {
    const int before = ends_;
    const double until_s = world_.loop.Now() + limit_s;
    while (ends_ == before && world_.loop.Now() < until_s)
      world_.loop.WaitUntil(std::min(until_s, world_.loop.Now() + 0.02));
    return ends_ > before;
  }

  Win32World world_;
  TempDir dir_;
  std::unique_ptr<win32::Win32MediaEngine> engine_;
  int ends_ = 0;
  std::vector<DWORD> threads_;
};

TEST_F(Win32MediaEngineOnTheDevice, PlaysSeeksPausesAndLoopsAndEndsOnce) {
  const std::string song = dir_ / "song.mp3";
  WriteMp3(song, {.seconds = 1.5});
  MediaEngine& engine = *engine_;
  engine.Open(song);
  const double duration_s = engine.Duration();
  ASSERT_GT(duration_s, 1.4);

  // Positions go forward within the song until it ends, once.
  double last_s = 0;
  for (int i = 0; i < 10 && ends_ == 0; ++i) {
    world_.loop.WaitUntil(world_.loop.Now() + 0.03);
    const double position_s = engine.CurrentPosition();
    EXPECT_GE(position_s, last_s);
    EXPECT_LE(position_s, duration_s);
    last_s = position_s;
  }
  ASSERT_TRUE(RunUntilEnd(2 * duration_s + 1));
  EXPECT_EQ(engine.PlayState(), MediaEngine::kStopped);
  EXPECT_EQ(engine.CurrentPosition(), 0);

  // Paused, the position holds; played on, it goes on from there.
  engine.Play();
  world_.loop.WaitUntil(world_.loop.Now() + 0.05);
  engine.Pause();
  const double held_s = engine.CurrentPosition();
  world_.loop.WaitUntil(world_.loop.Now() + 0.2);
  EXPECT_EQ(engine.CurrentPosition(), held_s);
  ASSERT_TRUE(engine.SetCurrentPosition(duration_s - 0.2));
  EXPECT_EQ(engine.CurrentPosition(), duration_s - 0.2);
  engine.Play();
  ASSERT_TRUE(RunUntilEnd(duration_s + 1));
  EXPECT_EQ(ends_, 2);

  // Looping, it never ends, and what is heard stays within the song.
  engine.SetPlayCount(0);
  engine.Play();
  for (int i = 0; i < 20; ++i) {
    world_.loop.WaitUntil(world_.loop.Now() + 0.05);
    EXPECT_LE(engine.CurrentPosition(), duration_s);
  }
  EXPECT_EQ(ends_, 2);
  EXPECT_EQ(engine.PlayState(), MediaEngine::kPlaying);
  engine.SetVolume(-2000);
  engine.SetMute(true);
  engine.Open(song);
  world_.loop.WaitUntil(world_.loop.Now() + 0.1);
  engine_.reset();
  world_.loop.WaitUntil(world_.loop.Now() + 0.1);
  EXPECT_EQ(ends_, 2);

  ASSERT_FALSE(threads_.empty());
  for (const DWORD thread : threads_)
    EXPECT_EQ(thread, GetCurrentThreadId());
}

}  // namespace
}  // namespace jelt::test
