#include "aolwin/chores.h"

#include <gtest/gtest.h>

#include "support/client_world_test.h"

namespace jelt::aolwin {
namespace {

class ChoresTest : public test::ClientWorldTest {
 protected:
  ChoresTest() {
    world_.client.on_event = [this](const std::string& event) { events_.push_back(event); };
  }
  std::vector<std::string> events_;
};

TEST_F(ChoresTest, SigningOffClosesTheClientWindowsAndSigningOnOpensThemAgain) {
  world_.client.SetPeople({"Bob"});
  SignOff(client_);
  client_.DoEvents();
  EXPECT_EQ(events_, std::vector<std::string>{"[signoff]"});
  EXPECT_EQ(client_.FindChatRoom(), 0u);
  EXPECT_EQ(client_.OwnScreenName(), "");
  EXPECT_FALSE(world_.client.SignedOn());
  world_.client.SignOn("JoeBloggs");
  EXPECT_NE(client_.FindChatRoom(), 0u);
  EXPECT_EQ(client_.OwnScreenName(), "JoeBloggs");
  world_.client.MemberSends("hello");
  EXPECT_EQ(room_, std::vector<std::string>{"JoeBloggs:\thello"});
}

TEST_F(ChoresTest, AClosedClientStartsAgainToSignOn) {
  const platform::Dword before = world_.client.ProcessId();
  world_.client.Close();
  world_.client.SignOn("JoeBloggs");
  EXPECT_NE(world_.client.ProcessId(), before);
  EXPECT_NE(client_.FindChatRoom(), 0u);
  EXPECT_EQ(client_.OwnScreenName(), "JoeBloggs");
}

}  // namespace
}  // namespace jelt::aolwin
