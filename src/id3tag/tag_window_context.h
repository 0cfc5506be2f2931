// What the tag viewer and the tag editor work with, all owned elsewhere.
#pragma once

#include <functional>
#include <string>

#include "id3tag/id3_tags.h"
#include "platform/event_loop.h"
#include "platform/forms.h"
#include "platform/reply_style.h"
#include "platform/ui_host.h"

namespace jelt::id3tag {

// The selected song: its full path (the music directory and the play list's selected
// entry, built afresh for every use) and its name without ".mp3".
struct SelectedSong {
  std::function<std::string()> path;
  std::function<std::string()> name;
};

struct TagWindowsContext {
  Id3Tags& tags;
  SelectedSong song;
  platform::EventLoop& loop;
  platform::Replies& replies;
  platform::UiHost& ui;
  // Where the windows are loaded and shown.
  platform::Forms& forms;
};

}  // namespace jelt::id3tag
