#include "chat/client_commands.h"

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

using Service = ClientOperations::Service;

// How the answer names each service that a chat may lack.
std::string_view ServiceName(Service service) {
  switch (service) {
    case Service::kAim:
      return "aim";
    case Service::kImSwitch:
      return "ims on/off";
    case Service::kUpchat:
      return "upchat";
    case Service::kWelcomeWindow:
      return "the welcome window";
    case Service::kMail:
      return "mail";
    case Service::kDownloadStatus:
      return "download status";
  }
  return "";
}

}  // namespace

ClientCommands::ClientCommands(platform::Replies& replies, ClientOperations& client,
                               platform::EventLoop& loop, Shell& shell,
                               const ClientControls& controls)
    : replies_(replies), client_(client), loop_(loop), shell_(shell), controls_(controls) {}

bool ClientCommands::SaidUnavailable(Service service) {
  if (client_.Offers(service)) return false;
  replies_.Send(
      BaseBody({" ", kAccent, ServiceName(service), kBase, " is not available on this chat"}));
  return true;
}

// Label21 shows the message, but the sending takes its own copy of it and of the person: an
// "im" or "aim" said while this one waits writes its own message there.
Flow ClientCommands::InstantMessage(const CommandLine& line) {
  const Addressed to = SplitAtComma(line.arg);
  controls_.Label21.SetCaption(std::string(to.message));
  client_.ImPersonInRoom(std::string(to.fragment), controls_.Label21.Caption());
  return Flow::kGoOn;
}

Flow ClientCommands::AimMessage(const CommandLine& line) {
  if (SaidUnavailable(Service::kAim)) return Flow::kGoOn;
  const Addressed to = SplitAtComma(line.arg);
  controls_.Label21.SetCaption(std::string(to.message));
  client_.AimPersonInRoom(std::string(to.fragment), controls_.Label21.Caption());
  return Flow::kGoOn;
}

Flow ClientCommands::TellAimName(const CommandLine&) {
  if (SaidUnavailable(Service::kAim)) return Flow::kGoOn;
  replies_.Send(BaseBody({" aim sn is: ", kAccent, client_.AimScreenName()}));
  return Flow::kGoOn;
}

// Each of the switches and the mail boxes says what happened only once the client did it; when
// the client gave no answer in time it says that it could not be done.
Flow ClientCommands::ImsOff(const CommandLine&) {
  if (SaidUnavailable(Service::kImSwitch)) return Flow::kGoOn;
  replies_.Send(client_.ImsOff() ? BaseBody({" ims are now ", kAccent, " off"})
                                 : BaseBody({" ims not turned ", kAccent, " off"}));
  return Flow::kGoOn;
}

Flow ClientCommands::ImsOn(const CommandLine&) {
  if (SaidUnavailable(Service::kImSwitch)) return Flow::kGoOn;
  replies_.Send(client_.ImsOn() ? BaseBody({" ims are now ", kAccent, " on"})
                                : BaseBody({" ims not turned ", kAccent, " on"}));
  return Flow::kGoOn;
}

// A second "idle" while idle changes only the reason; the minutes go on counting.
Flow ClientCommands::IdleOn(const CommandLine& line) {
  controls_.Label18.SetCaption(std::string(line.arg));
  controls_.Timer4.SetEnabled(true);
  client_.GoIdle(controls_.Label18.Caption());
  replies_.Send(BaseBody({" ", kAccent, shell_.UserHandle, kBase, " is going idle.."}));
  return Flow::kGoOn;
}

Flow ClientCommands::IdleOff(const CommandLine&) {
  controls_.Timer4.SetEnabled(false);
  client_.ComeBack();
  replies_.Send(BaseBody({" ", kAccent, shell_.UserHandle, kBase, " stop idleing ", kAccent, "- ",
                          controls_.Label19.Caption(), kBase, "\\min(s)..."}));
  controls_.Label18.SetCaption("n/a");
  controls_.Label19.SetCaption("0");
  return Flow::kGoOn;
}

Flow ClientCommands::UpchatOn(const CommandLine&) {
  if (SaidUnavailable(Service::kUpchat)) return Flow::kGoOn;
  replies_.Send(BaseBody({" upchat: ", kAccent, "on"}));
  client_.UpchatOn();
  return Flow::kGoOn;
}

Flow ClientCommands::UpchatOff(const CommandLine&) {
  if (SaidUnavailable(Service::kUpchat)) return Flow::kGoOn;
  client_.UpchatOff();
  replies_.Send(BaseBody({" upchat: ", kAccent, "off"}));
  return Flow::kGoOn;
}

// "ghost" answers once the client has saved the preferences, not before: the member is not
// told he is ghosting before it is so.
Flow ClientCommands::GhostOn(const CommandLine&) {
  replies_.Send(client_.GhostOn() ? BaseBody({" you are now ", kAccent, "ghosting"})
                                  : BaseBody({" ghosting not turned ", kAccent, "on"}));
  return Flow::kGoOn;
}

Flow ClientCommands::GhostOff(const CommandLine&) {
  replies_.Send(client_.GhostOff() ? BaseBody({" you are no longer ", kAccent, "ghosting"})
                                   : BaseBody({" ghosting not turned ", kAccent, "off"}));
  return Flow::kGoOn;
}

Flow ClientCommands::HideWelcome(const CommandLine&) {
  if (SaidUnavailable(Service::kWelcomeWindow)) return Flow::kGoOn;
  client_.HideWelcomeWindow();
  replies_.Send(BaseBody({" Welcome Window:", kAccent, " killed"}));
  return Flow::kGoOn;
}

Flow ClientCommands::ShowWelcome(const CommandLine&) {
  if (SaidUnavailable(Service::kWelcomeWindow)) return Flow::kGoOn;
  client_.ShowWelcomeWindow();
  replies_.Send(BaseBody({" Welcome Window:", kAccent, " showing"}));
  return Flow::kGoOn;
}

Flow ClientCommands::NewMail(const CommandLine&) {
  if (SaidUnavailable(Service::kMail)) return Flow::kGoOn;
  replies_.Send(
      BaseBody({client_.OpenMail(ClientOperations::MailBox::kNew) ? " viewing " : " not viewing ",
                kAccent, " new mail"}));
  return Flow::kGoOn;
}

Flow ClientCommands::OldMail(const CommandLine&) {
  if (SaidUnavailable(Service::kMail)) return Flow::kGoOn;
  replies_.Send(
      BaseBody({client_.OpenMail(ClientOperations::MailBox::kOld) ? " viewing " : " not viewing ",
                kAccent, " old mail"}));
  return Flow::kGoOn;
}

Flow ClientCommands::SentMail(const CommandLine&) {
  if (SaidUnavailable(Service::kMail)) return Flow::kGoOn;
  replies_.Send(
      BaseBody({client_.OpenMail(ClientOperations::MailBox::kSent) ? " viewing " : " not viewing ",
                kAccent, " sent mail"}));
  return Flow::kGoOn;
}

Flow ClientCommands::SignOff(const CommandLine&) {
  replies_.Send(BaseBody({" i am signing off, p'z"}));
  platform::WaitSeconds(loop_, kSignOffPause_s);
  client_.SignOff();
  return Flow::kEnd;
}

// Each part is read at the moment it is told.
Flow ClientCommands::TellDownload(const CommandLine&) {
  if (SaidUnavailable(Service::kDownloadStatus)) return Flow::kGoOn;
  if (!client_.Downloading()) {
    replies_.Send(BaseBody({" not downloading dumbass!"}));
    return Flow::kGoOn;
  }
  replies_.Send(BaseBody({" file: ", kAccent, " ", client_.DownloadFileName(), " - ", kBase,
                          "per: ", kAccent, client_.DownloadPercent(), " - ", kBase,
                          "tl: ", kAccent, client_.DownloadTimeLeft()}));
  return Flow::kEnd;
}

Flow ClientCommands::Ignore(const CommandLine& line) {
  client_.Ignore(std::string(line.arg));
  return Flow::kGoOn;
}

Flow ClientCommands::Unignore(const CommandLine& line) {
  client_.Unignore(std::string(line.arg));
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
