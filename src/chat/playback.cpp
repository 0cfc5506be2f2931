/*
 * Playback commands act on the shared player's media engine and main-window fields, and reply in
 * the room. Most first ask NoSongs, which answers and ends the dispatch when the directory has no
 * songs. Whenever a command picks a song, it sets the now-playing name in Text1 and mirrors it
 * into Label4's caption; FixName fills in "n/a" before the replies that show that name. Mute and
 * repeat go through Turn with a Switch describing one setting, and seeking goes through Seek. The
 * two mode commands may start a song and wait on the event loop before they select the mode.
 */
#include "chat/playback.h"

#include <algorithm>

#include "chat/no_songs.h"
#include "platform/number.h"
#include "player/song_announcement.h"

namespace jelt::chat {

using platform::MediaEngine;

// mute, unmute, repon and repoff each turn one setting of the media player, and share the
// rest: without songs they end the dispatch with the no-songs reply, and a setting that is
// already where it is asked to be ends it without a word.
struct Playback::Switch {
  // Tells whether the engine is already where the command would put it; if so, Turn ends without a
  // reply.
  bool (*already)(const MediaEngine& engine);
  // Puts the engine into the asked state; called only after already returned false.
  void (*turn)(MediaEngine& engine);
  // The reply's body after the base prefix; one that names the song goes on with the
  // now-playing name and "...</u>".
  std::string_view said;
  // When true, Turn sends said, then the now-playing name, then "...</u>"; only RepeatOn sets it.
  bool names_song = false;
};

void Playback::FixName() {
  // Only the text field is filled; Label4's caption keeps whatever it had.
  if (player_.Text1.Text().empty()) player_.Text1.SetText("n/a");
}

Flow Playback::PlayRandom(const CommandLine&) {
  player::Player& p = player_;
  if (NoSongs(p, replies_)) return Flow::kEnd;
  // The index is drawn under List4's count, while NoSongs checked File1's. The song is played by
  // its list text and, unlike next and back, is neither opened with OpenEntry nor counted.
  p.List4.SetListIndex(random_.Below(p.List4.ListCount()));
  p.Text1.SetText(player::StripMp3(p.List4.Text()));
  p.Label4.SetCaption(p.Text1.Text());
  p.PlayMP3(p.List4.Text());
  return Flow::kGoOn;
}

// The now-playing name follows the selection, so that the questions about the song name
// this one. A selection past either end fails and leaves the cursor where it was.
void Playback::StepTo(int index, std::string_view word) {
  player::Player& p = player_;
  p.List4.SetListIndex(index);
  p.OpenEntry(p.List4.Text());
  p.Text1.SetText(player::StripMp3(p.List4.Text()));
  p.Label4.SetCaption(p.Text1.Text());
  // The number is one-based: index 0 is announced as 1, index 4 as 5.
  replies_.Send(player::SongAnnouncement(
      {.word = word, .number = p.List4.ListIndex() + 1, .name = p.Label4.Caption()}));
  // The play is counted after the announcement is sent.
  p.CountPlay();
}

Flow Playback::PlayNext(const CommandLine&) {
  if (NoSongs(player_, replies_)) return Flow::kEnd;
  StepTo(player_.List4.ListIndex() + 1, "next");
  return Flow::kGoOn;
}

Flow Playback::PlayBack(const CommandLine&) {
  // On the first entry (index 0) or with nothing selected, back ends at once with no reply, before
  // even the no-songs check.
  if (player_.List4.ListIndex() <= 0) return Flow::kEnd;
  if (NoSongs(player_, replies_)) return Flow::kEnd;
  StepTo(player_.List4.ListIndex() - 1, "back");
  return Flow::kGoOn;
}

Flow Playback::StopSong(const CommandLine&) {
  MediaEngine& engine = player_.MediaPlayer1();
  // Stop has no no-songs check, and when the engine is neither playing nor paused it stays silent.
  const int state = engine.PlayState();
  if (state == MediaEngine::kPlaying || state == MediaEngine::kPaused) {
    engine.Stop();
    replies_.Send(platform::BaseBody({" mp3 stoped"}));
  }
  return Flow::kGoOn;
}

Flow Playback::PauseSong(const CommandLine&) {
  if (NoSongs(player_, replies_)) return Flow::kEnd;
  FixName();
  MediaEngine& engine = player_.MediaPlayer1();
  // Pause acts only from playing, and unpause below only from paused; in any other state the
  // command goes on without a reply.
  if (engine.PlayState() == MediaEngine::kPlaying) {
    engine.Pause();
    replies_.Send(platform::BaseBody({" mp3 paused"}));
  }
  return Flow::kGoOn;
}

Flow Playback::UnpauseSong(const CommandLine&) {
  if (NoSongs(player_, replies_)) return Flow::kEnd;
  FixName();
  MediaEngine& engine = player_.MediaPlayer1();
  if (engine.PlayState() == MediaEngine::kPaused) {
    engine.Play();
    replies_.Send(platform::BaseBody({" mp3 unpaused"}));
  }
  return Flow::kGoOn;
}

Flow Playback::Turn(const Switch& setting) {
  if (NoSongs(player_, replies_)) return Flow::kEnd;
  FixName();
  MediaEngine& engine = player_.MediaPlayer1();
  // A setting already in place ends the dispatch silently with kEnd, unlike the kGoOn returned
  // after a change.
  if (setting.already(engine)) return Flow::kEnd;
  setting.turn(engine);
  // FixName ran first, so a reply naming the song shows at least "n/a", never an empty name.
  const std::string_view song = player_.Text1.Text();
  replies_.Send(setting.names_song ? platform::BaseBody({setting.said, song, "...</u>"})
                                   : platform::BaseBody({setting.said}));
  return Flow::kGoOn;
}

Flow Playback::MuteSong(const CommandLine&) {
  return Turn({.already = [](const MediaEngine& engine) { return engine.Mute(); },
               .turn = [](MediaEngine& engine) { engine.SetMute(true); },
               .said = " mp3 muted"});
}

Flow Playback::UnmuteSong(const CommandLine&) {
  return Turn({.already = [](const MediaEngine& engine) { return !engine.Mute(); },
               .turn = [](MediaEngine& engine) { engine.SetMute(false); },
               .said = " mp3 unmuted"});
}

// A play count of 0 repeats the song without end.
Flow Playback::RepeatOn(const CommandLine&) {
  // Example: with a play count of 3, repeat on sets it to 0 and replies; a second repeat on finds
  // 0 and says nothing.
  return Turn({.already = [](const MediaEngine& engine) { return engine.PlayCount() == 0; },
               .turn = [](MediaEngine& engine) { engine.SetPlayCount(0); },
               .said = " repeating <font color=#98ccff><u>",
               .names_song = true});
}

Flow Playback::RepeatOff(const CommandLine&) {
  // Repeat off means a play count of exactly 1; any other count, 0 or for example 3, is set to 1.
  return Turn({.already = [](const MediaEngine& engine) { return engine.PlayCount() == 1; },
               .turn = [](MediaEngine& engine) { engine.SetPlayCount(1); },
               .said = " repeating <font color=#98ccff>off"});
}

Flow Playback::Seek(const CommandLine& line, double direction, std::string_view said) {
  if (NoSongs(player_, replies_)) return Flow::kEnd;
  MediaEngine& engine = player_.MediaPlayer1();
  const std::optional<double> seconds = platform::ToDouble(line.arg);
  // The argument is in seconds, moved back for direction -1 and forward for +1: at 90 s, "rewind
  // 30" asks for 60. A position the engine refuses gets the same "Must be a number" reply as an
  // argument that does not parse.
  if (!seconds || !engine.SetCurrentPosition(engine.CurrentPosition() + direction * *seconds)) {
    replies_.Send(platform::BaseBody({" Must be a number"}));
    return Flow::kEnd;
  }
  replies_.Send(platform::BaseBody({said, line.arg, " <font color=#aabbcc>secs"}));
  // Success ends the dispatch just as failure does.
  return Flow::kEnd;
}

Flow Playback::Rewind(const CommandLine& line) {
  return Seek(line, -1, " rewinded by:<font color=#98ccff> ");
}

Flow Playback::Forward(const CommandLine& line) {
  return Seek(line, +1, " fwd. by:<font color=#98ccff> ");
}

Flow Playback::SetVolume(const CommandLine& line) {
  // A missing or non-numeric argument gives 0%, and any value is held within 0..100.
  const int percent = std::clamp(platform::ToInteger(line.arg).value_or(0), 0, 100);
  // Maps the percentage linearly onto the engine's scale: 100 gives 0, 50 gives -1250, 0 gives
  // -2500.
  player_.MediaPlayer1().SetVolume(percent * 25 - 2500);
  replies_.Send(
      platform::BaseBody({" vol set to <font color=#98ccff>", std::to_string(percent), "%"}));
  return Flow::kGoOn;
}

// When the command has to start a song it waits out a pause before it selects the mode, so
// that the mode's own handling finds the player playing and starts no second song.
Flow Playback::AutoRandomOn(const CommandLine&) {
  player::Player& p = player_;
  const std::string reply = platform::BaseBody({" auto random <font color=#98ccff>on"});
  if (p.MediaPlayer1().PlayState() == MediaEngine::kPlaying) {
    replies_.Send(reply);
    // A song already plays, so the mode is selected at once and the wait comes after it.
    p.modes.Select(player::kRandom);
    platform::WaitSeconds(loop_, 0.7);
    return Flow::kGoOn;
  }
  replies_.Send(reply);
  platform::WaitSeconds(loop_, 0.9);
  // The reply is already sent and the wait taken when this check runs, so with no songs the room
  // sees "on" and then the no-songs reply, and the mode is left as it was.
  if (NoSongs(p, replies_)) return Flow::kEnd;
  // This path picks from File1 and plays by file name, not from List4.
  p.File1.SetListIndex(random_.Below(p.File1.ListCount()));
  p.Text1.SetText(player::StripMp3(p.File1.FileName()));
  p.Label4.SetCaption(p.Text1.Text());
  platform::WaitSeconds(loop_, 0.7);
  p.PlayMP3(p.File1.FileName());
  platform::WaitSeconds(loop_, 1.3);
  p.modes.Select(player::kRandom);
  return Flow::kGoOn;
}

Flow Playback::AutoRandomOff(const CommandLine&) {
  replies_.Send(platform::BaseBody({" auto random <font color=#98ccff>off"}));
  player_.modes.Select(player::kNormal);
  return Flow::kGoOn;
}

Flow Playback::ContinuousOn(const CommandLine&) {
  player::Player& p = player_;
  const std::string reply = platform::BaseBody({" cont. <font color=#98ccff>on"});
  if (p.MediaPlayer1().PlayState() == MediaEngine::kPlaying) {
    replies_.Send(reply);
    p.modes.Select(player::kContinuous);
    platform::WaitSeconds(loop_, 0.7);
    return Flow::kGoOn;
  }
  replies_.Send(reply);
  platform::WaitSeconds(loop_, 0.7);
  if (NoSongs(p, replies_)) return Flow::kEnd;
  // The first play-list entry, index 0, is started, whatever was selected.
  p.PlayMP3(p.List4.List(0));
  platform::WaitSeconds(loop_, 1.2);
  p.modes.Select(player::kContinuous);
  return Flow::kGoOn;
}

Flow Playback::ContinuousOff(const CommandLine&) {
  replies_.Send(platform::BaseBody({" cont. <font color=#98ccff>off"}));
  player_.modes.Select(player::kNormal);
  return Flow::kGoOn;
}

Flow Playback::TellPosition(const CommandLine&) {
  if (NoSongs(player_, replies_)) return Flow::kEnd;
  FixName();
  const player::Player& p = player_;
  // Label2's caption is shown over Label3's, the caption TellLength reports as the song's length.
  replies_.Send(platform::BaseBody({" pos.:<font color=#98ccff> <u>", p.Text1.Text(),
                                    "...</u> <font color=#aabbcc>", p.Label2.Caption(), "/",
                                    p.Label3.Caption()}));
  return Flow::kGoOn;
}

Flow Playback::TellCurrent(const CommandLine&) {
  if (NoSongs(player_, replies_)) return Flow::kEnd;
  FixName();
  replies_.Send(
      platform::BaseBody({" mp3:<font color=#98ccff> <u>", player_.Text1.Text(), "...</u> "}));
  return Flow::kGoOn;
}

Flow Playback::TellLength(const CommandLine&) {
  // There is no no-songs check: with nothing loaded, Label3 is sent as it stands.
  replies_.Send(
      platform::BaseBody({" length of song: <font color=#98ccff>", player_.Label3.Caption()}));
  return Flow::kGoOn;
}

}  // namespace jelt::chat
