// The client commands' answers when the client does not do what was asked within its bound
// (each says that it could not be done, and nothing of success), and on a chat that lacks a
// service (each says so, and asks the chat for nothing).
#include "chat/client_commands.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "chat/automated_client.h"
#include "support/client_world_test.h"

namespace jelt::chat {
namespace {

// Keeps every body handed to Send and to SendFixed, in order, in one list, so a test compares
// exactly what the commands said and cannot tell which of the two paths said it.
class SaidBodies final : public platform::Replies {
 public:
  void Send(std::string_view body) override { bodies.emplace_back(body); }
  void SendFixed(std::string_view text) override { bodies.emplace_back(text); }
  std::vector<std::string> bodies;
};

// A shell whose methods do nothing and whose queries answer an empty path and a count of zero, so
// a command that reaches for the program's windows or settings changes nothing here.
class NoShell final : public Shell {
 public:
  void AnnounceStatus(std::string_view) override {}
  std::string SettingsPath() const override { return ""; }
  int CommandListCount() override { return 0; }
  void ShowCommandList() override {}
  void HideCommandList() override {}
  void HideMainWindow() override {}
  void ShowMainWindowOnTop() override {}
};

// The members are built in the order they are declared, so said_, shell_, the labels and Timer4
// exist before automated_ and commands_ are given references to them; moving those two above the
// others would hand over members not yet built.
class ClientCommandsTest : public test::ClientWorldTest {
 protected:
  SaidBodies said_;
  NoShell shell_;
  platform::Label Label21, Label18, Label19;
  // A one-minute timer whose tick does nothing; it is here only because ClientControls needs a
  // timer.
  platform::Timer Timer4{world_.loop, 60000, [] {}};
  AutomatedClient automated_{client_, said_};
  ClientCommands commands_{said_, automated_, world_.loop, shell_,
                           ClientControls{Label21, Label18, Label19, Timer4}};
};

// Each row pairs a command with a fault that keeps the client from carrying it out, and with the
// one line the command must say when it fails.
TEST_F(ClientCommandsTest, ACommandTheClientDoesNotCarryOutInTimeSaysItCouldNotBeDone) {
  using Action = Flow (ClientCommands::*)(const CommandLine&);
  struct Case {
    Action action;
    std::function<void(sim::World&)> fault;
    std::string said;
  };
  const auto no_links = [](sim::World& world) { world.faults.IgnoreLinks(true); };
  const auto stuck = [](sim::World& world) { world.client.SetBuddyListStuck(); };
  const auto no_menu = [](sim::World& world) { world.client.Close(); };
  const std::string base = "<font color=#aabbcc face=\"arial narrow\">";
  const Case cases[] = {
      {&ClientCommands::ImsOff, no_links, base + " ims not turned <font color=#98ccff> off"},
      {&ClientCommands::ImsOn, no_links, base + " ims not turned <font color=#98ccff> on"},
      {&ClientCommands::GhostOn, stuck, base + " ghosting not turned <font color=#98ccff>on"},
      {&ClientCommands::GhostOff, stuck, base + " ghosting not turned <font color=#98ccff>off"},
      {&ClientCommands::NewMail, no_menu, base + " not viewing <font color=#98ccff> new mail"},
      {&ClientCommands::OldMail, no_menu, base + " not viewing <font color=#98ccff> old mail"},
      {&ClientCommands::SentMail, no_menu, base + " not viewing <font color=#98ccff> sent mail"},
  };
  // Faults are set on the same world and never undone, so each case runs with every earlier fault
  // still in place; the bodies are cleared first so a case is judged only on its own answer.
  for (const Case& c : cases) {
    c.fault(world_);
    said_.bodies.clear();
    (commands_.*c.action)(CommandLine{});
    EXPECT_EQ(said_.bodies, std::vector<std::string>{c.said});
  }
}

// A chat with none of the desktop client's extra services: any operation asked of it fails
// the test.
class WithoutServices final : public ClientOperations {
 public:
  // Every service is refused, so a command that checks Offers first never reaches the overrides
  // below.
  bool Offers(Service) const override { return false; }
  void ImPersonInRoom(std::string, std::string) override { Asked(); }
  void AimPersonInRoom(std::string, std::string) override { Asked(); }
  std::string AimScreenName() override { return Asked(); }
  // Asked gives an empty string, so these report success; the test fails on the ADD_FAILURE inside
  // Asked, not on the value a command sees.
  bool ImsOff() override { return Asked().empty(); }
  bool ImsOn() override { return Asked().empty(); }
  void UpchatOn() override { Asked(); }
  void UpchatOff() override { Asked(); }
  bool GhostOn() override { return Asked().empty(); }
  bool GhostOff() override { return Asked().empty(); }
  void HideWelcomeWindow() override { Asked(); }
  void ShowWelcomeWindow() override { Asked(); }
  bool OpenMail(MailBox) override { return Asked().empty(); }
  bool Downloading() override { return Asked().empty(); }
  std::string DownloadFileName() override { return Asked(); }
  std::string DownloadPercent() override { return Asked(); }
  std::string DownloadTimeLeft() override { return Asked(); }
  void GoIdle(std::string_view) override { Asked(); }
  void ComeBack() override { Asked(); }
  void SignOff() override { Asked(); }
  void EnterRoom(std::string_view, std::string_view) override { Asked(); }
  void EnterRoomQuietly(std::string_view) override { Asked(); }
  void TryRoom(std::string) override { Asked(); }
  // Records the failure and answers kNotYet, so a command that asks anyway still gets an answer of
  // the declared type.
  BustLook LookForBustedRoom(const platform::Label&, const platform::Timer&) override {
    Asked();
    return BustLook::kNotYet;
  }
  std::string RoomCaption() override { return Asked(); }
  void Ignore(const std::string&) override { Asked(); }
  void Unignore(const std::string&) override { Asked(); }

 private:
  // Marks the test failed without stopping it and returns an empty string, so every override can
  // be written as one call whatever it returns.
  std::string Asked() {
    ADD_FAILURE() << "a chat without the service was asked for it";
    return "";
  }
};

// A second ClientCommands is built around the serviceless chat and shares said_ with the fixture,
// so its answers land in the same list.
TEST_F(ClientCommandsTest, AServiceTheChatLacksIsAnsweredAsNotAvailableAndNotAskedFor) {
  WithoutServices chat;
  ClientCommands commands{said_, chat, world_.loop, shell_,
                          ClientControls{Label21, Label18, Label19, Timer4}};
  using Action = Flow (ClientCommands::*)(const CommandLine&);
  const std::string opening = "<font color=#aabbcc face=\"arial narrow\"> <font color=#98ccff>";
  const std::string ending = "<font color=#aabbcc> is not available on this chat";
  const std::pair<Action, std::string> cases[] = {
      {&ClientCommands::AimMessage, "aim"},
      {&ClientCommands::TellAimName, "aim"},
      {&ClientCommands::ImsOff, "ims on/off"},
      {&ClientCommands::ImsOn, "ims on/off"},
      {&ClientCommands::UpchatOn, "upchat"},
      {&ClientCommands::UpchatOff, "upchat"},
      {&ClientCommands::HideWelcome, "the welcome window"},
      {&ClientCommands::ShowWelcome, "the welcome window"},
      {&ClientCommands::NewMail, "mail"},
      {&ClientCommands::OldMail, "mail"},
      {&ClientCommands::SentMail, "mail"},
      {&ClientCommands::TellDownload, "download status"},
  };
  for (const auto& [action, service] : cases) {
    said_.bodies.clear();
    // The line carries text after the command, so a command that needs a name and a message has
    // one; each must go on rather than end the dispatch.
    EXPECT_EQ((commands.*action)(CommandLine{"", "bob,hi"}), Flow::kGoOn) << service;
    // Exactly one body is said, for example opening + "mail" + ending for each of the three mail
    // commands.
    EXPECT_EQ(said_.bodies, std::vector<std::string>{opening + service + ending});
  }
}

}  // namespace
}  // namespace jelt::chat
