/*
 * Chat commands about where the songs come from, each working on the shared player and answering
 * in the room. The directory is kept in three places that SetDirectory and RefreshSongs keep in
 * step: the text field txtdir, the chooser Dir1 on Form2, and the file list File1, from which
 * FillPlayList builds the play list List4. The settings file keeps the directory between runs.
 * Form3's List1 holds a copy of File1's names, made only while the song window is shown.
 */
#include "chat/play_list.h"

#include "aolwin/window_utils.h"
#include "platform/ini_file.h"

namespace jelt::chat {

using platform::MediaEngine;

// The count is File1's, the files found in the directory, not the number of play-list entries.
Flow PlayList::TellSongCount(const CommandLine&) {
  replies_.Send(platform::BaseBody(
      {" num. of mp3s: <font color=#98ccff>", std::to_string(player_.File1.ListCount())}));
  return Flow::kGoOn;
}

Flow PlayList::TellDirectory(const CommandLine&) {
  replies_.Send(platform::BaseBody({" dir. is <font color=#98ccff>", player_.txtdir.Text()}));
  return Flow::kGoOn;
}

Flow PlayList::OpenDirectoryChooser(const CommandLine&) {
  player_.ShowForm2();
  replies_.Send(platform::BaseBody({" setting dir."}));
  return Flow::kGoOn;
}

// A directory that cannot be read, or one without songs, is refused and everything stays
// as it was.
Flow PlayList::SetDirectory(const CommandLine& line) {
  player::Player& p = player_;
  const std::string old = p.txtdir.Text();
  const std::string wanted = files_.Paths().TidyDirectory(line.arg);
  const bool opened = p.Form2().Dir1.SetPath(wanted);
  // File1 is pointed at the new path only to count its songs; on refusal both it and Dir1 go back
  // to the txtdir value, so a failed try leaves no trace.
  p.File1.SetPath(wanted);
  if (!opened || p.File1.ListCount() == 0) {
    p.Form2().Dir1.SetPath(old);
    p.File1.SetPath(old);
    replies_.Send(platform::BaseBody({" invald directory"}));
    return Flow::kEnd;
  }
  p.txtdir.SetText(wanted);
  p.FillPlayList();
  p.Form2().Dir1.SetPath(p.txtdir.Text());
  // A failed save still keeps the new directory for this run, and the reply then ends with the
  // not-saved notice; the reply echoes the argument as typed, not the tidied path.
  const bool saved = platform::WriteIniValue(files_, "Dir", "Dir1", wanted, shell_.SettingsPath());
  replies_.Send(
      platform::BaseBody({" directory set to ", line.arg, saved ? "" : platform::kNotSaved}));
  return Flow::kGoOn;
}

Flow PlayList::RefreshSongs(const CommandLine&) {
  player::Player& p = player_;
  p.File1.ClearFileName();
  // The directory comes back from the settings file, not from txtdir, so the path last saved by
  // SetDirectory wins.
  p.Form2().Dir1.SetPath(platform::ReadIniValue(files_, "Dir", "Dir1", shell_.SettingsPath()));
  // The selected entry is remembered by its name and picked again once the list has been rebuilt.
  const std::string selected = p.List4.Text();
  p.File1.SetPath(p.Form2().Dir1.Path());
  p.FillPlayList();
  p.List4.SelectName(selected);
  replies_.Send("<font color=#98ccff face=\"arial narrow\"> mp3s <font color=#aabbcc>refreshed");
  return Flow::kGoOn;
}

Flow PlayList::ViewSongs(const CommandLine&) {
  player::Player& p = player_;
  // Clearing first keeps repeated views from listing a name twice.
  p.Form3().List1.Clear();
  for (const std::string& name : p.File1.Items())
    p.Form3().List1.AddItem(name);
  p.ShowForm3();
  replies_.Send(
      platform::BaseBody({" viewing <font color=#98ccff>", std::to_string(p.File1.ListCount()),
                          " <font color=#aabbcc>mp3s"}));
  return Flow::kGoOn;
}

Flow PlayList::HideSongs(const CommandLine&) {
  player::Player& p = player_;
  p.HideForm3();
  replies_.Send(
      platform::BaseBody({" hidding <font color=#98ccff>", std::to_string(p.File1.ListCount()),
                          " <font color=#aabbcc>mp3s"}));
  // The count in the reply comes from File1, so clearing the window's copy afterwards does not
  // change it.
  p.Form3().List1.Clear();
  return Flow::kGoOn;
}

// Deletes the file the player has open, and only that one: the song that plays may have
// been started by next, back or an end-of-song mode, which do not note it elsewhere.
Flow PlayList::DeleteSong(const CommandLine&) {
  player::Player& p = player_;
  if (p.MediaPlayer1().PlayState() == MediaEngine::kPlaying) {
    // An empty open path counts as not deleted and no file is touched; any result other than
    // kNotDeleted counts as gone.
    const platform::WipeResult result = p.OpenPath().empty()
                                            ? platform::WipeResult::kNotDeleted
                                            : aolwin::WipeFile(files_, p.OpenPath());
    p.File1.Refresh();
    const bool gone = result != platform::WipeResult::kNotDeleted;
    replies_.Send(
        platform::BaseBody({" ", p.Text1.Text(), gone ? " deleted" : " could not be deleted"}));
    return Flow::kGoOn;
  }
  // With nothing playing, no file is deleted; the song window is shown instead so that a name can
  // be picked there.
  p.ShowForm3();
  replies_.Send(platform::BaseBody({" which to delete?"}));
  p.File1.Refresh();
  return Flow::kGoOn;
}

}  // namespace jelt::chat
