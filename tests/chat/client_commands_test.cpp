// The client commands' answers when the client does not do what was asked within its bound:
// each says that it could not be done, and nothing of success.
#include "chat/client_commands.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "support/client_world_test.h"

namespace jelt::chat {
namespace {

class SaidBodies final : public platform::Replies {
 public:
  void Send(std::string_view body) override { bodies.emplace_back(body); }
  void SendFixed(std::string_view text) override { bodies.emplace_back(text); }
  std::vector<std::string> bodies;
};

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

class ClientCommandsTest : public test::ClientWorldTest {
 protected:
  SaidBodies said_;
  NoShell shell_;
  platform::Label Label21, Label18, Label19;
  platform::Timer Timer4{world_.loop, 60000, [] {}};
  IgnoreControl ignore_{client_};
  ClientCommands commands_{said_, client_, shell_,
                           ClientControls{Label21, Label18, Label19, Timer4}, ignore_};
};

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
  for (const Case& c : cases) {
    c.fault(world_);
    said_.bodies.clear();
    (commands_.*c.action)(CommandLine{});
    EXPECT_EQ(said_.bodies, std::vector<std::string>{c.said});
  }
}

}  // namespace
}  // namespace jelt::chat
