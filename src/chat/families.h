// The command families: one class each, owning its state. The rows of the command tables
// point into them, a row's action being one family's command wrapped by Do.
#pragma once

#include <tuple>

#include "chat/client_commands.h"
#include "chat/command.h"
#include "chat/information.h"
#include "chat/play_list.h"
#include "chat/playback.h"
#include "chat/rooms.h"
#include "chat/search.h"
#include "chat/tags.h"
#include "chat/window_commands.h"

namespace jelt::chat {

struct Families {
  Playback playback;
  Search search;
  PlayList play_list;
  Information information;
  Tags tags;
  WindowCommands windows;
  ClientCommands client;
  RoomCommands rooms;

  template <typename Family>
  Family& Of() {
    return std::get<Family&>(
        std::tie(playback, search, play_list, information, tags, windows, client, rooms));
  }
};

// The family of a command: the class whose member it is. Only a member that takes the line
// and tells the flow is a command.
template <typename Member>
struct FamilyOf;
template <typename Family>
struct FamilyOf<Flow (Family::*)(const CommandLine&)> {
  using Type = Family;
};

// A family's command as a row's action: Do<&Playback::PlayNext> runs PlayNext on the
// interpreter's Playback.
template <auto command>
Flow Do(Families& families, const CommandLine& line) {
  using Family = typename FamilyOf<decltype(command)>::Type;
  return (families.Of<Family>().*command)(line);
}

}  // namespace jelt::chat
