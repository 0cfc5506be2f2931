#include "chat/client_commands.h"

#include "aolwin/instant_messages.h"

namespace jelt::chat {

namespace {

using platform::BaseBody;
using platform::kAccent;

// "im FRAGMENT,MESSAGE" and "aim FRAGMENT,MESSAGE", from the argument on: the fragment runs
// to the first comma, the message is everything after it, spaces and later commas kept.
struct Addressed {
  std::string_view fragment;
  std::string_view message;
};

Addressed SplitAtComma(std::string_view arg) {
  const std::size_t comma = arg.find(',');
  if (comma == std::string_view::npos) return {arg, ""};
  return {arg.substr(0, comma), arg.substr(comma + 1)};
}

}  // namespace

ClientCommands::ClientCommands(platform::Replies& replies, aolwin::Client& client,
                               const ClientControls& controls)
    : replies_(replies), client_(client), controls_(controls) {}

Flow ClientCommands::InstantMessage(const CommandLine& line) {
  const Addressed to = SplitAtComma(line.arg);
  controls_.Label21.SetCaption(std::string(to.message));
  aolwin::ImPersonInRoom(client_, replies_, to.fragment, controls_.Label21);
  return Flow::kGoOn;
}

Flow ClientCommands::ImsOff(const CommandLine&) {
  aolwin::ImsOff(client_);
  replies_.Send(BaseBody({" ims are now ", kAccent, " off"}));
  return Flow::kGoOn;
}

Flow ClientCommands::ImsOn(const CommandLine&) {
  aolwin::ImsOn(client_);
  replies_.Send(BaseBody({" ims are now ", kAccent, " on"}));
  return Flow::kGoOn;
}

}  // namespace jelt::chat
