#include "win32/win32_media_engine.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include "win32/mpeg_file.h"
#include "win32/performance_counter.h"
#include "win32/silent_output.h"
#include "win32/wait_milliseconds.h"
#include "win32/wave_device.h"

namespace jelt::win32 {

namespace {

constexpr int kQuietest = -10000;
// A device whose count stands still this long, with every block played, has played all it
// ever will of the file.
constexpr double kStalledSeconds = 1.0;

double GainOf(int hundredths_db, bool mute) {
  return mute ? 0.0 : std::pow(10.0, hundredths_db / 2000.0);
}

}  // namespace

struct Win32MediaEngine::Playback {
  std::unique_ptr<MpegFile> file;
  std::uint64_t course = 0;
  bool run = false;
  // Every sample of the file is in the output; it ends when they have been heard.
  bool at_end = false;
  bool end_posted = false;
  // The output is being filled up; it is filled again once half of it is free.
  bool filling = true;
  // Whether the file gave samples since it last started over: one that gives none (cut
  // short, or overwritten, while it plays) is not started over again and again.
  bool gave_since_wrap = true;
  double gain = std::numeric_limits<double>::quiet_NaN();
  std::vector<unsigned char> block;
  // The output's count as last seen while the file finishes, and when it last moved.
  std::int64_t last_played = -1;
  double last_moved_s = 0;
};

Win32MediaEngine::Win32MediaEngine(platform::EventLoop& loop, Options options)
    : loop_(loop),
      real_time_(options.real_time),
      wake_(CreateEventW(nullptr, FALSE, FALSE, nullptr)) {
  if (options.output == Output::kDevice) output_ = WaveDevice::Open();
  if (output_ != nullptr) {
    output_notice_ = "Sound plays through the sound device (waveOut).";
  } else {
    output_ = std::make_unique<SilentOutput>(real_time_);
    output_notice_ = options.output == Output::kSilent
                         ? "Songs play without sound (the silent output was asked for)."
                         : "No sound device could be opened, so songs play without sound.";
  }
  worker_ = std::thread([this] { Work(); });
}

Win32MediaEngine::~Win32MediaEngine() {
  {
    std::lock_guard lock(mutex_);
    quit_ = true;
  }
  Wake();
  worker_.join();
}

// ----- The user-interface thread -----

void Win32MediaEngine::Open(const std::string& path) {
  std::unique_ptr<MpegFile> file = MpegFile::Open(files_.OpenForReading(path));
  duration_s_ = file ? file->DurationSeconds() : 0.0;
  state_ = file ? kPlaying : kStopped;
  {
    std::lock_guard lock(mutex_);
    next_file_ = std::move(file);
    new_file_ = true;
  }
  StartCourse(0, state_ == kPlaying);
  const std::uint64_t open = ++opens_;
  loop_.Post([this, alive = std::weak_ptr(alive_), open] {
    if (alive.expired() || open != opens_) return;
    if (on_open_state_change) on_open_state_change();
  });
}

void Win32MediaEngine::Play() {
  if (duration_s_ <= 0 || state_ == kPlaying) return;
  state_ = kPlaying;
  StartCourse(CurrentPosition(), true);
}

void Win32MediaEngine::Pause() {
  if (state_ != kPlaying) return;
  state_ = kPaused;
  StartCourse(CurrentPosition(), false);
}

void Win32MediaEngine::Stop() {
  state_ = kStopped;
  StartCourse(0, false);
}

// Until the output has played a sample of the course, what is heard is where the course
// starts; that holds a paused file exactly where it was paused.
double Win32MediaEngine::CurrentPosition() const {
  std::lock_guard lock(mutex_);
  double position_s = start_position_s_;
  if (output_course_ == course_ && output_rate_ > 0) {
    const std::int64_t played = output_->PlayedSamples();
    if (played > 0) position_s = static_cast<double>(segments_.FileSample(played)) / output_rate_;
  }
  return std::clamp(position_s, 0.0, duration_s_);
}

bool Win32MediaEngine::SetCurrentPosition(double seconds) {
  if (duration_s_ <= 0 || !(seconds >= 0 && seconds <= duration_s_)) return false;
  StartCourse(seconds, state_ == kPlaying);
  return true;
}

void Win32MediaEngine::SetVolume(int hundredths_db) {
  volume_ = std::clamp(hundredths_db, kQuietest, 0);
  UpdateGain();
}

void Win32MediaEngine::SetMute(bool mute) {
  mute_ = mute;
  UpdateGain();
}

// The output may already hold the file's start after its end, or its end without a start
// after it; a playing file therefore goes on in a new course from where it is heard.
void Win32MediaEngine::SetPlayCount(int count) {
  if (count < 0) return;
  const bool repeat = count == 0;
  const bool changed = repeat != (play_count_ == 0);
  play_count_ = count;
  {
    std::lock_guard lock(mutex_);
    repeat_ = repeat;
  }
  if (changed && state_ == kPlaying) StartCourse(CurrentPosition(), true);
}

// Pausing is a course held where it stands, and resuming a course that starts there: the
// output is emptied in both, so what it held is neither lost nor heard twice.
void Win32MediaEngine::StartCourse(double position_s, bool run) {
  {
    std::lock_guard lock(mutex_);
    ++course_;
    run_ = run;
    start_position_s_ = position_s;
  }
  Wake();
}

void Win32MediaEngine::UpdateGain() {
  {
    std::lock_guard lock(mutex_);
    gain_ = GainOf(volume_, mute_);
  }
  Wake();
}

void Win32MediaEngine::OnEnd(std::uint64_t course) {
  {
    std::lock_guard lock(mutex_);
    if (course != course_) return;
  }
  state_ = kStopped;
  StartCourse(0, false);
  if (on_end_of_stream) on_end_of_stream();
}

void Win32MediaEngine::Wake() {
  SetEvent(wake_.Get());
}

// ----- The worker -----

// The worker waits with the lock released; news set before the wait leaves the event set,
// so none is missed.
void Win32MediaEngine::Work() {
  Playback playback;
  playback.block.reserve(kBlockBytes);
  std::unique_lock lock(mutex_);
  while (!quit_) {
    if (Step(playback, lock)) continue;
    lock.unlock();
    WaitForSingleObject(wake_.Get(), INFINITE);
    lock.lock();
  }
}

bool Win32MediaEngine::Step(Playback& playback, std::unique_lock<std::mutex>& lock) {
  if (playback.course != course_) {
    TakeNewCourse(playback, lock);
    return true;
  }
  if (!playback.run || !playback.file || playback.end_posted) return false;
  if (playback.gain != gain_) {
    playback.gain = gain_;
    playback.file->SetGain(gain_);
  }
  if (playback.at_end) {
    FinishFile(playback, lock);
    return true;
  }
  const int refill_at = std::max(1, output_->Blocks() / 2);
  const int free = output_->FreeBlocks();
  if (free > 0 && (playback.filling || free >= refill_at)) {
    playback.filling = true;
    WriteBlock(playback, lock);
    return true;
  }
  playback.filling = false;
  WaveOutput* const output = output_.get();
  lock.unlock();
  output->Wait(wake_.Get(), refill_at, kStalledSeconds);
  lock.lock();
  return true;
}

void Win32MediaEngine::TakeNewCourse(Playback& playback, std::unique_lock<std::mutex>& lock) {
  playback.course = course_;
  playback.run = run_;
  playback.at_end = false;
  playback.end_posted = false;
  playback.filling = true;
  playback.gave_since_wrap = true;
  playback.last_played = -1;
  std::unique_ptr<MpegFile> retired;
  if (new_file_) {
    retired = std::move(playback.file);
    playback.file = std::move(next_file_);
    new_file_ = false;
    playback.gain = std::numeric_limits<double>::quiet_NaN();
  }
  std::int64_t start_sample = 0;
  if (playback.file) {
    const long rate = playback.file->Rate();
    if (!output_->Start(rate)) {
      UseSilentOutput("The sound device refused to play, so songs play without sound.");
      output_->Start(rate);
    }
    output_rate_ = rate;
    start_sample = std::llround(start_position_s_ * rate);
  } else {
    output_->Reset();
    output_rate_ = 0;
  }
  segments_.Reset(start_sample);
  output_course_ = playback.course;
  lock.unlock();
  retired.reset();
  if (playback.file) playback.file->SeekSample(start_sample);
  lock.lock();
}

// Whole MPEG frames are decoded into a block of the output's size; a block cut short by
// the end of the file is written as it is.
void Win32MediaEngine::WriteBlock(Playback& playback, std::unique_lock<std::mutex>& lock) {
  std::vector<unsigned char>& block = playback.block;
  block.clear();
  bool ended = false;
  lock.unlock();
  while (block.size() < kBlockSamples * WaveOutput::kBytesPerSample) {
    const std::span<unsigned char> frame = playback.file->DecodeFrame();
    if (frame.empty()) {
      ended = true;
      break;
    }
    block.insert(block.end(), frame.begin(), frame.end());
  }
  lock.lock();
  // A course that changed meanwhile starts the output anew when it is taken.
  if (playback.course != course_) return;
  if (!block.empty()) {
    output_->Write(block);
    playback.gave_since_wrap = true;
  }
  if (!ended) return;
  if (repeat_ && playback.gave_since_wrap) {
    playback.file->SeekSample(0);
    segments_.Forget(output_->PlayedSamples());
    segments_.Wrapped(output_->WrittenSamples());
    playback.gave_since_wrap = false;
  } else {
    playback.at_end = true;
  }
}

// Waits until the last samples have been heard, then tells the user-interface thread.
void Win32MediaEngine::FinishFile(Playback& playback, std::unique_lock<std::mutex>& lock) {
  const std::int64_t played = output_->PlayedSamples();
  const std::int64_t written = output_->WrittenSamples();
  segments_.Forget(played);
  const double now_s = PerformanceSeconds();
  if (played != playback.last_played) {
    playback.last_played = played;
    playback.last_moved_s = now_s;
  }
  const bool stalled = now_s - playback.last_moved_s >= kStalledSeconds &&
                       output_->FreeBlocks() == output_->Blocks();
  if (played < written && !stalled) {
    const double left_s = static_cast<double>(written - played) / output_rate_;
    lock.unlock();
    WaitForSingleObject(wake_.Get(), WaitMilliseconds(std::min(left_s, kStalledSeconds)));
    lock.lock();
    return;
  }
  playback.end_posted = true;
  loop_.Post([this, alive = std::weak_ptr(alive_), course = playback.course] {
    if (!alive.expired()) OnEnd(course);
  });
}

void Win32MediaEngine::UseSilentOutput(const std::string& notice) {
  output_ = std::make_unique<SilentOutput>(real_time_);
  loop_.Post([this, alive = std::weak_ptr(alive_), notice] {
    if (!alive.expired() && on_output_notice) on_output_notice(notice);
  });
}

}  // namespace jelt::win32
