/*
 * Reads the client's command line and gives a client that no world drives a room of its own:
 * "Lobby 12", whose people list shows the member and then three names.
 */
#include "programs/client/own_room.h"

#include <string>
#include <vector>

#include "programs/client/chat_room.h"
#include "programs/client/main_frame.h"
#include "programs/client/people_list.h"

namespace jelt::programs::client {

namespace {

constexpr const char* kRoom = "Lobby 12";
const std::vector<std::string>& People() {
  static const std::vector<std::string> people = {"Bob Smith", "Carl", "Dee Dee"};
  return people;
}

}  // namespace

std::optional<programs::StartLine> ReadClientLine(const char* text) {
  // "0 NAME" needs something after the space. "0 Carl" gives a null world and member "Carl";
  // anything else, null included, goes to the shared reader.
  if (text != nullptr && text[0] == '0' && text[1] == ' ' && text[2] != '\0') {
    return programs::StartLine{nullptr, text + 2};
  }
  return programs::ReadStartLine(text);
}

void OpenOwnRoom(AolProgram& program) {
  MainFrame* frame = program.Frame();
  if (frame == nullptr) return;
  if (ChatRoom* room = frame->OpenRoom(kRoom)) {
    if (PeopleList* people = room->People()) people->SetPeople(People());
  }
}

}  // namespace jelt::programs::client
