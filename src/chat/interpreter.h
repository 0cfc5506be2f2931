// The chat command interpreter: it hears every line said in the room, obeys only the
// signed-on member's lines that match a row of its command table, and answers in the room.
//
// While the member chooses among search results, Chat1 is off and Chat2 or Chat3 takes his
// answer with a smaller table of its own. What the rows run lives in the command families.
#pragma once

#include <functional>
#include <span>
#include <string>
#include <string_view>

#include "chat/chat_scanner.h"
#include "chat/client_operations.h"
#include "chat/command.h"
#include "chat/families.h"
#include "chat/room_source.h"
#include "chat/shell.h"
#include "id3tag/tag_windows.h"
#include "platform/clock.h"
#include "platform/controls.h"
#include "platform/files.h"
#include "platform/process.h"
#include "platform/random.h"
#include "platform/reply_style.h"
#include "platform/system_info.h"
#include "player/player.h"

namespace jelt::chat {

// What the interpreter and its families work with, all owned elsewhere.
struct InterpreterContext {
  // The room that is read and whose member is obeyed, and the client operations that the
  // commands use.
  RoomSource& room;
  ClientOperations& operations;
  platform::EventLoop& loop;
  platform::Replies& replies;
  platform::Label& decoration;  // the main window's Label24
  player::Player& player;
  Shell& shell;
  platform::Clock& clock;
  platform::SystemInfo& system;
  platform::Process& process;
  platform::Random& random;
  id3tag::TagWindows& tag_windows;
  platform::Files& files;
  ClientControls client_controls;
  RoomControls room_controls;
};

class Interpreter {
 public:
  explicit Interpreter(const InterpreterContext& context);
  Interpreter(const Interpreter&) = delete;
  Interpreter& operator=(const Interpreter&) = delete;

  // The ChatMsg handlers of the three scanners.
  void Chat1_ChatMsg(const std::string& screen_name, const std::string& text);
  void Chat2_ChatMsg(const std::string& screen_name, const std::string& text);
  void Chat3_ChatMsg(const std::string& screen_name, const std::string& text);

  // The dispatcher's trace, for tests and tracing. on_command is told of every row that a
  // line passes (gate and test), with its argument, before the row's action runs; on_flow
  // is told what the action answered, once it returns. A row without an action, and one
  // whose action ends the program, tell no flow.
  std::function<void(const Command& command, std::string_view arg)> on_command;
  std::function<void(const Command& command, Flow flow)> on_flow;

 private:
  RoomWatch watch_;

 public:
  ChatScanner Chat1{watch_};
  ChatScanner Chat2{watch_};
  ChatScanner Chat3{watch_};
  Families families;

 private:
  void Dispatch(std::span<const Command> table, const std::string& screen_name,
                const std::string& text);

  RoomSource& room_;
};

}  // namespace jelt::chat
