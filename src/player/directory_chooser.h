// The directory chooser (Form2): a drive list, the directory list whose path "ok" takes,
// and the buttons "ok" and "cancel". Commands point the list at directories while the window
// is not shown, so the start-up loads it hidden.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/controls.h"
#include "platform/dir_list.h"
#include "platform/files.h"
#include "platform/form.h"
#include "platform/list_box.h"

namespace jelt::player {

class Player;

class DirectoryChooser final : public platform::Form {
 public:
  static constexpr std::string_view kName = "Form2";
  static constexpr int kWidth = 2265;
  static constexpr int kHeight = 3420;

  // The player and the files outlive it.
  DirectoryChooser(Player& player, platform::Files& files);

  void Form_Load() override;

  // A drive picked in the drive list: the directory list goes to its top, unless the drive
  // cannot be read (no medium), when it stays where it was.
  void Drive1_Change();
  // "ok": the directory list's path becomes the music directory.
  void Command1_Click();
  // "cancel": the window closes, and nothing else changes.
  void Command2_Click();

  // The machine's drives by name; the selected one is the current drive.
  platform::ListBox Drive1;
  platform::DirList Dir1;
  platform::Button Command1{"ok"};
  platform::Button Command2{"cancel"};

  std::vector<std::string> Lines() const override { return {Dir1.Path()}; }

 private:
  Player& player_;
  platform::Files& files_;
  std::vector<platform::Drive> drives_;
};

}  // namespace jelt::player
