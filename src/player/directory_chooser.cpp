/*
 * Lets the person pick a drive and a directory, and on "ok" makes that directory the player's
 * music directory. The constructor binds each control name to its member and click handler.
 * Form_Load fills the drive list and selects the drive that holds the directory list's path. A
 * drive pick moves the directory list. "ok" hands the path to the player, stores it and refills
 * the play list, in that order, before the window unloads.
 */
#include "player/directory_chooser.h"

#include "platform/ini_file.h"
#include "player/player.h"

namespace jelt::player {

DirectoryChooser::DirectoryChooser(Player& player, platform::Files& files)
    : Form(std::string(kName)), Dir1(files), player_(player), files_(files) {
  using platform::Event;
  ListControls({
      {"Drive1", &Drive1, {{Event::kClick, [this] { Drive1_Change(); }}}},
      {"Dir1", &Dir1},
      {"Command1", &Command1, {{Event::kClick, [this] { Command1_Click(); }}}},
      {"Command2", &Command2, {{Event::kClick, [this] { Command2_Click(); }}}},
  });
  Resize(kWidth, kHeight);
}

// The drive list opens on the drive that holds the directory list's path: of those whose top
// it lies within (on Linux, "/" and the mount points above it), the one with the longest top.
void DirectoryChooser::Form_Load() {
  player_.Ui().KeepOnTop(*this);
  drives_ = files_.Drives();
  // Stays -1 when no drive's top holds the path, so the drive list opens with nothing selected.
  int current = -1;
  std::size_t longest = 0;
  for (std::size_t i = 0; i < drives_.size(); ++i) {
    Drive1.AddItem(drives_[i].name);
    const bool holds = files_.Paths().IsWithin(Dir1.Path(), drives_[i].root);
    // With ">=", a tie goes to the later drive. For the path "/home/x", the roots "/" (size 1) and
    // "/home" (size 5) both hold it, and "/home" wins.
    if (holds && drives_[i].root.size() >= longest) {
      longest = drives_[i].root.size();
      current = static_cast<int>(i);
    }
  }
  Drive1.SetListIndex(current);
}

void DirectoryChooser::Drive1_Change() {
  const int index = Drive1.ListIndex();
  // Guards against no selection (-1) or an index past the drives read at load time.
  if (index < 0 || index >= static_cast<int>(drives_.size())) return;
  const platform::Drive& drive = drives_[static_cast<std::size_t>(index)];
  if (drive.has_medium) Dir1.SetPath(drive.root);
}

void DirectoryChooser::Command1_Click() {
  Player& p = player_;
  p.txtdir.SetText(Dir1.Path());
  // File1 is pointed at the new directory before the count below is taken and the play list is
  // refilled.
  p.File1.SetPath(Dir1.Path());
  p.Replies().SendFixed(" directory set · <font color=#98ccff>" +
                        std::to_string(p.File1.ListCount()) + "<font color=#aabbcc> mp3s found");
  // Stored under section "Dir", key "Dir1", in the player's settings file.
  platform::WriteIniValue(files_, "Dir", "Dir1", Dir1.Path(), p.SettingsPath());
  p.FillPlayList();
  p.ShowMainWindow();
  Unload();
}

void DirectoryChooser::Command2_Click() {
  Unload();
}

}  // namespace jelt::player
