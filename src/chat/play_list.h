// Where the songs come from: telling and setting the music directory, reloading the play
// list, showing the play list window, and deleting the playing song's file.
#pragma once

#include <functional>
#include <string>
#include <utility>

#include "aolwin/reply_style.h"
#include "chat/command.h"
#include "chat/shell.h"
#include "player/player.h"

namespace jelt::chat {

class PlayList {
 public:
  // Told of every file wiped and deleted; for the host's record.
  using FileWiped = std::function<void(const std::string& path)>;

  PlayList(player::Player& player, aolwin::Replies& replies, Shell& shell, FileWiped on_file_wiped)
      : player_(player),
        replies_(replies),
        shell_(shell),
        on_file_wiped_(std::move(on_file_wiped)) {}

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
  aolwin::Replies& replies_;
  Shell& shell_;
  FileWiped on_file_wiped_;
};

}  // namespace jelt::chat
