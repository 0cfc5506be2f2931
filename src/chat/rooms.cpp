#include "chat/rooms.h"

#include "platform/ini_file.h"

namespace jelt::chat {

RoomCommands::RoomCommands(ClientOperations& client, Shell& shell, platform::Files& files,
                           const RoomControls& controls)
    : client_(client), shell_(shell), files_(files), controls_(controls) {}

// The line that says the member entered names him by the handle as the settings file holds
// it now, not by the copy the main window keeps.
Flow RoomCommands::EnterRoom(const CommandLine& line) {
  const std::string handle =
      platform::ReadIniValue(files_, "Handle", "handle", shell_.SettingsPath());
  client_.EnterRoom(line.arg, handle);
  return Flow::kGoOn;
}

Flow RoomCommands::EnterRoomQuietly(const CommandLine& line) {
  client_.EnterRoomQuietly(line.arg);
  return Flow::kGoOn;
}

// A "bust" while busting names the room anew; the tries go on counting.
Flow RoomCommands::Bust(const CommandLine& line) {
  controls_.busting.Label22.SetCaption(std::string(line.arg));
  controls_.Form8.Show();
  controls_.busting.Timer5.SetEnabled(true);
  controls_.busting.Timer6.SetEnabled(true);
  return Flow::kGoOn;
}

}  // namespace jelt::chat
