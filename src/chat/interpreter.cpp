/*
 * Builds the command families from one shared context and routes each scanner's lines to that
 * scanner's own table. The constructor wires the ignore results to the client family and each
 * scanner's ChatMsg to its handler. These lambdas capture this, so the interpreter cannot be
 * copied. Dispatch walks a table in order and runs each passing row's action until one answers
 * kEnd.
 */
#include "chat/interpreter.h"

#include "chat/command_table.h"
#include "platform/text.h"

namespace jelt::chat {

// The scanners handed to Search are built before families, because they are declared first.
Interpreter::Interpreter(const InterpreterContext& context)
    : watch_(context.room, context.loop),
      families{
          .playback{context.player, context.replies, context.loop, context.random},
          .search{context.player, context.replies, context.loop, context.random,
                  Scanners{Chat1, Chat2, Chat3}},
          .play_list{context.player, context.replies, context.shell, context.files},
          .information{context.player, context.replies, context.loop, context.shell, context.files,
                       context.decoration, context.clock, context.system, context.process},
          .tags{context.player, context.replies, context.loop, context.tag_windows},
          .windows{context.replies, context.shell},
          .client{context.replies, context.operations, context.loop, context.shell,
                  context.client_controls},
          .rooms{context.operations, context.shell, context.files, context.room_controls},
      },
      room_(context.room) {
  ClientOperations& operations = context.operations;
  operations.on_ignored = [this](const std::string& sn) {
    families.client.ZubXer1_ChatIgnoreSN(sn);
  };
  operations.on_unignored = [this](const std::string& sn) {
    families.client.ZubXer1_ChatUnIgnoreSN(sn);
  };
  operations.on_ignore_failed = [this] { families.client.ZubXer1_ChatIgnoreError(); };
  operations.on_unignore_failed = [this] { families.client.ZubXer1_ChatUnIgnoreError(); };
  Chat1.ChatMsg = [this](const std::string& sn, const std::string& text) {
    Chat1_ChatMsg(sn, text);
  };
  Chat2.ChatMsg = [this](const std::string& sn, const std::string& text) {
    Chat2_ChatMsg(sn, text);
  };
  Chat3.ChatMsg = [this](const std::string& sn, const std::string& text) {
    Chat3_ChatMsg(sn, text);
  };
}

void Interpreter::Chat1_ChatMsg(const std::string& screen_name, const std::string& text) {
  Dispatch(CommandTable(), screen_name, text);
}

void Interpreter::Chat2_ChatMsg(const std::string& screen_name, const std::string& text) {
  Dispatch(PickTable(), screen_name, text);
}

void Interpreter::Chat3_ChatMsg(const std::string& screen_name, const std::string& text) {
  Dispatch(ViewPickTable(), screen_name, text);
}

// The own screen name is looked up once per line rather than once per row: no action
// changes who is signed on. An empty name (no welcome window) obeys nobody.
void Interpreter::Dispatch(std::span<const Command> table, const std::string& screen_name,
                           const std::string& text) {
  const std::string own = room_.OwnScreenName();
  // Screen names are compared exactly as given, without normalizing.
  if (own.empty() || screen_name != own) return;
  // Rows are tested against the lowered text, but actions get the text as typed and the argument
  // cut from it.
  const std::string lowered = platform::LowerCase(text);
  for (const Command& command : table) {
    if (!Passes(command, lowered)) continue;
    const CommandLine line{text, ArgumentOf(command, text)};
    if (on_command) on_command(command, line.arg);
    // A row without an action is still reported to on_command, then skipped.
    if (command.action == nullptr) continue;
    const Flow flow = command.action(families, line);
    if (on_flow) on_flow(command, flow);
    // Example: "p 3" passes "p *" with arg "3". If PlayOrSearch answers kEnd, no later row is
    // tested.
    if (flow == Flow::kEnd) return;
  }
}

}  // namespace jelt::chat
