#include "chat/client_commands.h"

#include "aolwin/aim.h"
#include "aolwin/chores.h"
#include "aolwin/download_status.h"
#include "aolwin/ghosting.h"
#include "aolwin/instant_messages.h"

namespace jelt::chat {

namespace {

using platform::BaseBody;
using platform::kAccent;
using platform::kBase;

// How long "signoff" lets its line reach the room before the client signs off.
constexpr double kSignOffPause_s = 0.7;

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

ClientCommands::ClientCommands(platform::Replies& replies, aolwin::Client& client, Shell& shell,
                               const ClientControls& controls, IgnoreControl& ignore_control)
    : replies_(replies),
      client_(client),
      shell_(shell),
      controls_(controls),
      ignore_control_(ignore_control) {}

// Label21 shows the message, but the sending takes its own copy of it and of the person: an
// "im" or "aim" said while this one waits writes its own message there.
Flow ClientCommands::InstantMessage(const CommandLine& line) {
  const Addressed to = SplitAtComma(line.arg);
  controls_.Label21.SetCaption(std::string(to.message));
  aolwin::ImPersonInRoom(client_, replies_, std::string(to.fragment), controls_.Label21.Caption());
  return Flow::kGoOn;
}

Flow ClientCommands::AimMessage(const CommandLine& line) {
  const Addressed to = SplitAtComma(line.arg);
  controls_.Label21.SetCaption(std::string(to.message));
  aolwin::AimPersonInRoom(client_, replies_, std::string(to.fragment), controls_.Label21.Caption());
  return Flow::kGoOn;
}

Flow ClientCommands::TellAimName(const CommandLine&) {
  replies_.Send(BaseBody({" aim sn is: ", kAccent, aolwin::AimScreenName(client_)}));
  return Flow::kGoOn;
}

// Each of the switches and the mail boxes says what happened only once the client did it; when
// the client gave no answer in time it says that it could not be done.
Flow ClientCommands::ImsOff(const CommandLine&) {
  replies_.Send(aolwin::ImsOff(client_) ? BaseBody({" ims are now ", kAccent, " off"})
                                        : BaseBody({" ims not turned ", kAccent, " off"}));
  return Flow::kGoOn;
}

Flow ClientCommands::ImsOn(const CommandLine&) {
  replies_.Send(aolwin::ImsOn(client_) ? BaseBody({" ims are now ", kAccent, " on"})
                                       : BaseBody({" ims not turned ", kAccent, " on"}));
  return Flow::kGoOn;
}

// A second "idle" while idle changes only the reason; the minutes go on counting.
Flow ClientCommands::IdleOn(const CommandLine& line) {
  controls_.Label18.SetCaption(std::string(line.arg));
  controls_.Timer4.SetEnabled(true);
  replies_.Send(BaseBody({" ", kAccent, shell_.UserHandle, kBase, " is going idle.."}));
  return Flow::kGoOn;
}

Flow ClientCommands::IdleOff(const CommandLine&) {
  controls_.Timer4.SetEnabled(false);
  replies_.Send(BaseBody({" ", kAccent, shell_.UserHandle, kBase, " stop idleing ", kAccent, "- ",
                          controls_.Label19.Caption(), kBase, "\\min(s)..."}));
  controls_.Label18.SetCaption("n/a");
  controls_.Label19.SetCaption("0");
  return Flow::kGoOn;
}

Flow ClientCommands::UpchatOn(const CommandLine&) {
  replies_.Send(BaseBody({" upchat: ", kAccent, "on"}));
  aolwin::UpchatOn(client_, replies_);
  return Flow::kGoOn;
}

Flow ClientCommands::UpchatOff(const CommandLine&) {
  aolwin::UpchatOff(client_);
  replies_.Send(BaseBody({" upchat: ", kAccent, "off"}));
  return Flow::kGoOn;
}

// "ghost" answers once the client has saved the preferences, not before: the member is not
// told he is ghosting before it is so.
Flow ClientCommands::GhostOn(const CommandLine&) {
  replies_.Send(aolwin::GhostOn(client_) ? BaseBody({" you are now ", kAccent, "ghosting"})
                                         : BaseBody({" ghosting not turned ", kAccent, "on"}));
  return Flow::kGoOn;
}

Flow ClientCommands::GhostOff(const CommandLine&) {
  replies_.Send(aolwin::GhostOff(client_) ? BaseBody({" you are no longer ", kAccent, "ghosting"})
                                          : BaseBody({" ghosting not turned ", kAccent, "off"}));
  return Flow::kGoOn;
}

Flow ClientCommands::HideWelcome(const CommandLine&) {
  aolwin::HideWelcomeWindow(client_);
  replies_.Send(BaseBody({" Welcome Window:", kAccent, " killed"}));
  return Flow::kGoOn;
}

Flow ClientCommands::ShowWelcome(const CommandLine&) {
  aolwin::ShowWelcomeWindow(client_);
  replies_.Send(BaseBody({" Welcome Window:", kAccent, " showing"}));
  return Flow::kGoOn;
}

Flow ClientCommands::NewMail(const CommandLine&) {
  replies_.Send(BaseBody(
      {aolwin::OpenNewMail(client_) ? " viewing " : " not viewing ", kAccent, " new mail"}));
  return Flow::kGoOn;
}

Flow ClientCommands::OldMail(const CommandLine&) {
  replies_.Send(BaseBody(
      {aolwin::OpenOldMail(client_) ? " viewing " : " not viewing ", kAccent, " old mail"}));
  return Flow::kGoOn;
}

Flow ClientCommands::SentMail(const CommandLine&) {
  replies_.Send(BaseBody(
      {aolwin::OpenSentMail(client_) ? " viewing " : " not viewing ", kAccent, " sent mail"}));
  return Flow::kGoOn;
}

Flow ClientCommands::SignOff(const CommandLine&) {
  replies_.Send(BaseBody({" i am signing off, p'z"}));
  client_.WaitSeconds(kSignOffPause_s);
  aolwin::SignOff(client_);
  return Flow::kEnd;
}

// Each part is read at the moment it is told.
Flow ClientCommands::TellDownload(const CommandLine&) {
  if (aolwin::DownloadFileName(client_) == aolwin::kNotDownloading) {
    replies_.Send(BaseBody({" not downloading dumbass!"}));
    return Flow::kGoOn;
  }
  replies_.Send(BaseBody({" file: ", kAccent, " ", aolwin::DownloadFileName(client_), " - ", kBase,
                          "per: ", kAccent, aolwin::DownloadPercent(client_), " - ", kBase,
                          "tl: ", kAccent, aolwin::DownloadTimeLeft(client_)}));
  return Flow::kEnd;
}

Flow ClientCommands::Ignore(const CommandLine& line) {
  ignore_control_.IgnoreSN(std::string(line.arg));
  return Flow::kGoOn;
}

Flow ClientCommands::Unignore(const CommandLine& line) {
  ignore_control_.UnIgnoreSN(std::string(line.arg));
  return Flow::kGoOn;
}

void ClientCommands::ZubXer1_ChatIgnoreSN(const std::string& screen_name) {
  replies_.Send(BaseBody({" ", kAccent, screen_name, " ", kBase, " ahhh fuck you bitch [x]"}));
}

void ClientCommands::ZubXer1_ChatUnIgnoreSN(const std::string& screen_name) {
  replies_.Send(BaseBody({" ", kAccent, screen_name, " ", kBase, " u still a bitch [unx]"}));
}

void ClientCommands::ZubXer1_ChatIgnoreError() {
  replies_.Send(BaseBody({kAccent, " error. ", kBase, "sn not ", kAccent, " found"}));
}

void ClientCommands::ZubXer1_ChatUnIgnoreError() {
  ZubXer1_ChatIgnoreError();
}

}  // namespace jelt::chat
