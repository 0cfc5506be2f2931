// The media player control with real sound on Windows: libmpg123 decodes on a worker
// thread of the engine's own, and waveOut plays. The user-interface thread only opens and
// measures files and says what should happen; the worker does it, and its events
// (EndOfStream) reach the user-interface thread as tasks posted to the event loop, which
// are dropped when the file they belong to has been replaced, sought or stopped since, or
// the engine is gone.
//
// The position is what has been heard: the device's own count of the samples it played,
// taken back through where in the file each of them came from. The volume is a gain of
// 10^(hundredths/2000) that libmpg123 applies as it decodes, so it costs nothing per
// sample; mute is a gain of 0. Where no sound device is there, or the device refuses a
// song's rate, a silent output keeps the time a device would.
//
// Where the contract leaves a choice the engine makes the one the simulated engine
// documents (volume range, play counts, seeking while stopped, OpenStateChange after
// quick Opens).
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

#include "platform/event_loop.h"
#include "platform/media_engine.h"
#include "win32/file_segments.h"
#include "win32/unique_handle.h"
#include "win32/wave_output.h"
#include "win32/win32_files.h"

namespace jelt::win32 {

class MpegFile;

class Win32MediaEngine final : public platform::MediaEngine {
 public:
  enum class Output {
    kDevice,  // the sound device, else the silent output
    kSilent,  // the silent output, as tests and benchmarks ask for
  };
  struct Options {
    Output output = Output::kDevice;
    // Off, the silent output takes samples as fast as the decoder goes and counts them as
    // heard at once: only to measure the decoder.
    bool real_time = true;
  };

  // Opens the output before it returns, so that OutputNotice is known at once.
  explicit Win32MediaEngine(platform::EventLoop& loop) : Win32MediaEngine(loop, Options{}) {}
  Win32MediaEngine(platform::EventLoop& loop, Options options);
  Win32MediaEngine(const Win32MediaEngine&) = delete;
  Win32MediaEngine& operator=(const Win32MediaEngine&) = delete;
  // Stops the worker; no event of this engine runs afterwards.
  ~Win32MediaEngine() override;

  // Which output plays, or why there is none, in a sentence for the person, as it stood
  // when the engine was made.
  const std::string& OutputNotice() const { return output_notice_; }
  // Told on the event loop when the output changes later: a device that refuses a song's
  // rate gives way to the silent output.
  std::function<void(const std::string& notice)> on_output_notice;

  void Open(const std::string& path) override;
  void Play() override;
  void Pause() override;
  void Stop() override;
  int PlayState() const override { return state_; }

  double CurrentPosition() const override;
  bool SetCurrentPosition(double seconds) override;
  double Duration() const override { return duration_s_; }

  int Volume() const override { return volume_; }
  void SetVolume(int hundredths_db) override;
  bool Mute() const override { return mute_; }
  void SetMute(bool mute) override;
  int PlayCount() const override { return play_count_; }
  void SetPlayCount(int count) override;

 private:
  // What the worker keeps between its steps.
  struct Playback;

  // Starts a new course: playing or held at a position of the open file.
  void StartCourse(double position_s, bool run);
  void UpdateGain();
  void OnEnd(std::uint64_t course);
  void Wake();

  void Work();
  // One step of the worker; false when it should wait for news.
  bool Step(Playback& playback, std::unique_lock<std::mutex>& lock);
  void TakeNewCourse(Playback& playback, std::unique_lock<std::mutex>& lock);
  void WriteBlock(Playback& playback, std::unique_lock<std::mutex>& lock);
  void FinishFile(Playback& playback, std::unique_lock<std::mutex>& lock);
  void UseSilentOutput(const std::string& notice);

  platform::EventLoop& loop_;
  const bool real_time_;
  std::string output_notice_;
  Win32Files files_;
  // Tasks posted to the loop hold a weak reference, so that they do nothing once the
  // engine is gone.
  const std::shared_ptr<char> alive_ = std::make_shared<char>();

  // The user-interface thread's view.
  double duration_s_ = 0;
  int state_ = kStopped;
  int volume_ = 0;
  bool mute_ = false;
  int play_count_ = 1;
  std::uint64_t opens_ = 0;

  // Shared with the worker, under mutex_; the worker is woken by wake_.
  mutable std::mutex mutex_;
  UniqueHandle wake_;
  bool quit_ = false;
  std::uint64_t course_ = 0;  // changes with every Open, Play, Pause, Stop and seek
  bool run_ = false;
  double start_position_s_ = 0;
  bool new_file_ = false;
  std::unique_ptr<MpegFile> next_file_;
  bool repeat_ = false;
  double gain_ = 1.0;
  // The output and what it plays: the course it was last started for, at which rate,
  // and where in the file its samples come from.
  std::unique_ptr<WaveOutput> output_;
  std::uint64_t output_course_ = 0;
  long output_rate_ = 0;
  FileSegments segments_;

  std::thread worker_;
};

}  // namespace jelt::win32
