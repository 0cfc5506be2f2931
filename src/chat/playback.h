// The playback commands: random play, next and previous song, stop, pause, mute, repeat,
// seeking, volume, the end-of-song modes and the questions about the song. They keep no
// state of their own: what plays, and how, lives in the player and on the main window.
#pragma once

#include <string_view>

#include "chat/command.h"
#include "platform/event_loop.h"
#include "platform/random.h"
#include "platform/reply_style.h"
#include "player/player.h"

namespace jelt::chat {

class Playback {
 public:
  Playback(player::Player& player, platform::Replies& replies, platform::EventLoop& loop,
           platform::Random& random)
      : player_(player), replies_(replies), loop_(loop), random_(random) {}

  Flow PlayRandom(const CommandLine& line);
  Flow PlayNext(const CommandLine& line);
  Flow PlayBack(const CommandLine& line);
  Flow StopSong(const CommandLine& line);
  Flow PauseSong(const CommandLine& line);
  Flow UnpauseSong(const CommandLine& line);
  Flow MuteSong(const CommandLine& line);
  Flow UnmuteSong(const CommandLine& line);
  Flow RepeatOn(const CommandLine& line);
  Flow RepeatOff(const CommandLine& line);
  Flow Rewind(const CommandLine& line);
  Flow Forward(const CommandLine& line);
  Flow SetVolume(const CommandLine& line);
  Flow AutoRandomOn(const CommandLine& line);
  Flow AutoRandomOff(const CommandLine& line);
  Flow ContinuousOn(const CommandLine& line);
  Flow ContinuousOff(const CommandLine& line);
  Flow TellPosition(const CommandLine& line);
  Flow TellCurrent(const CommandLine& line);
  Flow TellLength(const CommandLine& line);

 private:
  // A setting of the media player that one of the switch commands turns.
  struct Switch;

  // An empty now-playing name becomes "n/a".
  void FixName();
  // Opens the play list's entry at the index, names it and counts it: next and back.
  void StepTo(int index, std::string_view word);
  Flow Turn(const Switch& setting);
  Flow Seek(const CommandLine& line, double direction, std::string_view said);

  player::Player& player_;
  platform::Replies& replies_;
  platform::EventLoop& loop_;
  platform::Random& random_;
};

}  // namespace jelt::chat
