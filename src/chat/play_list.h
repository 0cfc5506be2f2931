// Where the songs come from: telling and setting the music directory, reloading the play
// list, showing the play list window, and deleting the playing song's file.
#pragma once

#include "chat/command.h"
#include "chat/shell.h"
#include "platform/files.h"
#include "platform/reply_style.h"
#include "player/player.h"

namespace jelt::chat {

class PlayList {
 public:
  PlayList(player::Player& player, platform::Replies& replies, Shell& shell, platform::Files& files)
      : player_(player), replies_(replies), shell_(shell), files_(files) {}

  Flow TellSongCount(const CommandLine& line);
  Flow TellDirectory(const CommandLine& line);
  Flow OpenDirectoryChooser(const CommandLine& line);
  Flow SetDirectory(const CommandLine& line);
  Flow RefreshSongs(const CommandLine& line);
  Flow ViewSongs(const CommandLine& line);
  Flow HideSongs(const CommandLine& line);
  Flow DeleteSong(const CommandLine& line);

 private:
  player::Player& player_;
  platform::Replies& replies_;
  Shell& shell_;
  platform::Files& files_;
};

}  // namespace jelt::chat
