// The player: the media player control, the player state on the main window and the
// procedures that start songs, react to the end of a song and show the times.
#pragma once

#include <string>
#include <string_view>

#include "platform/event_loop.h"
#include "platform/files.h"
#include "platform/form.h"
#include "platform/form_holder.h"
#include "platform/forms.h"
#include "platform/media_engine.h"
#include "platform/process.h"
#include "platform/random.h"
#include "platform/reply_style.h"
#include "platform/timer.h"
#include "platform/ui_host.h"
#include "player/directory_chooser.h"
#include "player/mini_controls.h"
#include "player/play_list_window.h"
#include "player/player_state.h"

namespace jelt::player {

// What the player works with, all owned elsewhere.
struct PlayerContext {
  platform::MediaEngine& engine;
  platform::Replies& replies;
  platform::UiHost& ui;
  platform::Form& main_window;
  platform::EventLoop& loop;
  platform::Process& process;
  platform::Random& random;
  platform::Files& files;
  // Where the player's windows are loaded and shown.
  platform::Forms& forms;
};

class Player : public PlayerState {
 public:
  // How often the elapsed time is shown anew.
  static constexpr int kTimer1Interval_ms = 60;

  explicit Player(const PlayerContext& context);
  Player(const Player&) = delete;
  Player& operator=(const Player&) = delete;

  platform::MediaEngine& MediaPlayer1() { return context_.engine; }
  platform::UiHost& Ui() { return context_.ui; }
  platform::EventLoop& Loop() { return context_.loop; }

  // Start a song by its file name (as in File1 and List4) and announce it: PlayMP3 selects
  // it in the play list; PlayMP32 leaves the selection to the caller; Play12MP3 selects it
  // in the file list and then in the play list, and announces it as random. None of them
  // fails or waits.
  void PlayMP3(std::string_view file_name);
  void PlayMP32(std::string_view file_name);
  void Play12MP3(std::string_view file_name);

  // Opens a file of the music directory in the media player and remembers it as the file
  // the player has open.
  void OpenEntry(std::string_view file_name);
  // The path of the file the player last opened; "" before any.
  const std::string& OpenPath() const { return open_path_; }

  // Counts a play: the played counter steps and is stored.
  void CountPlay();

  // The media player's events, the elapsed-time timer, and a mode option selected, by a
  // person or by a command.
  void MediaPlayer1_EndOfStream();
  void MediaPlayer1_OpenStateChange();
  void Timer1_Timer();
  void modes_Click(int mode);

  // The reply lines' opening: the accent prefix and the member's decoration.
  platform::Replies& Replies() { return context_.replies; }
  std::string SettingsPath() const;

  // The player's windows. Referring to one loads it, hidden, when it is not loaded.
  PlayListWindow& Form3() { return form3_.Load(); }
  DirectoryChooser& Form2() { return form2_.Load(); }
  MiniControls& Form5() { return form5_.Load(); }
  void ShowForm3() { form3_.Show(); }
  void HideForm3() { form3_.Hide(); }
  void ShowForm2() { form2_.Show(); }
  void ShowForm5() { form5_.Show(); }
  // The main window comes back.
  void ShowMainWindow() { context_.ui.ShowForm(context_.main_window); }
  // "PLay List": the main window steps aside for the play list window, filled afresh.
  void OpenPlayListWindow();

 private:
  enum class Selects { kPlayList, kNothing, kFileListThenPlayList };
  enum class Word { kPlaying, kRandom };
  void Start(std::string_view file_name, Selects selects, Word word);
  void StartNextForContinuous();
  void StartRandomForRand();
  // What the end of a song starts, by the mode, with its line in the room or without.
  void FollowEndOfStream(bool announce);
  void OpenSelectedAfterEnd(std::string_view word, bool announce);
  // The mode buttons' complaint: the main window steps aside for the box.
  void NoSongsForMode();

  PlayerContext context_;
  std::string open_path_;
  // An end of a song is being followed, and another one came meanwhile.
  bool following_end_ = false;
  bool end_pending_ = false;
  platform::Timer Timer1;
  platform::FormHolder<PlayListWindow> form3_;
  platform::FormHolder<DirectoryChooser> form2_;
  platform::FormHolder<MiniControls> form5_;
};

}  // namespace jelt::player
