#include "player/player.h"

#include "platform/ini_file.h"
#include "player/song_announcement.h"
#include "player/time_display.h"

namespace jelt::player {

namespace {

using platform::MediaEngine;

}  // namespace

Player::Player(const PlayerContext& context)
    : PlayerState(context.files),
      context_(context),
      Timer1(context.loop, kTimer1Interval_ms, [this] { Timer1_Timer(); }),
      form3_(context.forms, [this] { return std::make_shared<PlayListWindow>(*this); }),
      form2_(context.forms,
             [this] { return std::make_shared<DirectoryChooser>(*this, context_.files); }),
      form5_(context.forms, [this] { return std::make_shared<MiniControls>(*this); }) {
  context_.engine.on_end_of_stream = [this] { MediaPlayer1_EndOfStream(); };
  context_.engine.on_open_state_change = [this] { MediaPlayer1_OpenStateChange(); };
  Timer1.SetEnabled(true);
}

std::string Player::SettingsPath() const {
  return platform::SettingsFilePath(context_.files.Paths(), context_.process);
}

void Player::OpenEntry(std::string_view file_name) {
  open_path_ = EntryPath(file_name);
  context_.engine.Open(open_path_);
}

void Player::OpenPlayListWindow() {
  context_.ui.HideForm(context_.main_window);
  ShowForm3();
  Form3().Fill(File1.Items());
}

void Player::CountPlay() {
  StepPlayedCounter();
  platform::WriteIniValue(context_.files, "played", "played", Label17.Caption(), SettingsPath());
}

void Player::PlayMP3(std::string_view file_name) {
  Start(file_name, Selects::kPlayList, Word::kPlaying);
}

void Player::PlayMP32(std::string_view file_name) {
  Start(file_name, Selects::kNothing, Word::kPlaying);
}

void Player::Play12MP3(std::string_view file_name) {
  Start(file_name, Selects::kFileListThenPlayList, Word::kRandom);
}

// The steps of the three procedures, in their order; they differ in what they select and
// in the announcement's word.
void Player::Start(std::string_view file_name, Selects selects, Word word) {
  const std::string name(file_name);
  OpenEntry(name);
  Text3.SetText(open_path_);
  if (selects == Selects::kFileListThenPlayList) File1.SelectName(name);
  if (selects != Selects::kNothing) List4.SelectName(name);
  const std::string display = DisplayName(name);
  StepPlayedCounter();
  Text1.SetText(display);
  Text4.SetText(display);
  Label4.SetCaption(Text4.Text());
  if (File1.ListCount() == 0) {
    context_.replies.Send(platform::BaseBody({" Please set a directory"}));
    return;
  }
  const bool random = word == Word::kRandom;
  context_.replies.Send(SongAnnouncement({.word = random ? "random" : "playing",
                                          .number = List4.ListIndex() + 1,
                                          .name = Text1.Text(),
                                          .before_dots = random ? "" : " "}));
  platform::WriteIniValue(context_.files, "played", "played", Label17.Caption(), SettingsPath());
}

// A song can end while the announcement of the one before still waits for the client (a
// song shorter than the wait, a client that takes no lines for a while). Followed inside
// that wait, each end would start a song whose end nests one wait deeper, without limit.
// So that end is followed once the handler before it is done, and quietly: the next song
// starts without a line of its own, since the room has not taken the one before it yet.
// Then the handler returns, and the next end is followed as any other.
void Player::MediaPlayer1_EndOfStream() {
  if (following_end_) {
    end_pending_ = true;
    return;
  }
  struct Following {
    bool& flag;
    explicit Following(bool& f) : flag(f) { flag = true; }
    ~Following() { flag = false; }
  } following{following_end_};
  end_pending_ = false;
  FollowEndOfStream(true);
  if (end_pending_) FollowEndOfStream(false);
}

void Player::FollowEndOfStream(bool announce) {
  Form5().Label5.SetEnabled(true);
  const int count = List4.ListCount();
  if (modes.IsSelected(kRandom)) {
    // With an empty play list there is nothing to pick: the player stays stopped.
    if (count == 0) return;
    List4.SetListIndex(context_.random.Below(count));
    Text1.SetText(StripMp3(List4.Text()));
    Label4.SetCaption(Text1.Text());
    if (Text1.Text().empty()) {
      context_.ui.ShowMessageBox("No mp3 to play", "Error");
      return;
    }
    OpenSelectedAfterEnd("random", announce);
  } else if (modes.IsSelected(kContinuous)) {
    if (count == 0) return;
    const int next = List4.ListIndex() + 1;
    List4.SetListIndex(next == count ? 0 : next);
    Text1.SetText(StripMp3(List4.Text()));
    Label4.SetCaption(Text1.Text());
    OpenSelectedAfterEnd("next", announce);
  } else {
    context_.engine.Stop();
    Text1.SetText("");
  }
}

// The selected song starts, announced with the mode's word unless the end that starts it is
// followed quietly, and the mini controls' play glyph greys.
void Player::OpenSelectedAfterEnd(std::string_view word, bool announce) {
  OpenEntry(List4.Text());
  if (announce) {
    context_.replies.Send(SongAnnouncement({.word = word,
                                            .number = List4.ListIndex() + 1,
                                            .name = Label4.Caption(),
                                            .before_name = kAccentThenSpace}));
  }
  Form5().Label5.SetEnabled(false);
}

void Player::MediaPlayer1_OpenStateChange() {
  Label3.SetCaption(TimeText(context_.engine.Duration()));
}

void Player::Timer1_Timer() {
  const double t = context_.engine.CurrentPosition();
  const TimeParts parts = SplitTime(t);
  Label2.SetCaption(parts.minutes > 0 || parts.seconds > 0 ? TimeText(t) : "00:00");
}

void Player::modes_Click(int mode) {
  if (context_.engine.PlayState() == MediaEngine::kPlaying) return;
  if (mode == kContinuous) StartNextForContinuous();
  if (mode == kRandom) StartRandomForRand();
}

void Player::StartNextForContinuous() {
  // The selection fails on the last entry and in an empty list.
  if (!List4.SetListIndex(List4.ListIndex() + 1)) {
    NoSongsForMode();
    return;
  }
  PlayMP3(List4.Text());
}

void Player::StartRandomForRand() {
  // The selection fails in an empty list.
  if (!List4.SetListIndex(context_.random.Below(List4.ListCount()))) {
    NoSongsForMode();
    return;
  }
  Text1.SetText(StripMp3(List4.Text()));
  Label4.SetCaption(Text1.Text());
  PlayMP3(List4.Text());
}

void Player::NoSongsForMode() {
  context_.ui.HideForm(context_.main_window);
  context_.ui.ShowMessageBox("set a directory with mp3's in it fool", "jelt mp³·²");
  context_.ui.ShowForm(context_.main_window);
  modes.Select(kNormal);
}

}  // namespace jelt::player
