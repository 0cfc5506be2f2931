// The client's faults as the world's fault plan sets them: each reaches the client as the
// fault's name and values, the way the protocol carries them, and the client answers its
// points of failure from them.
#include "programs/client/client_faults.h"

#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/random.h"
#include "sim/fault_plan.h"
#include "support/bare_desktop.h"

namespace jelt::programs::client {
namespace {

using sim::FaultOdds;
using sim::FaultPlan;

// Each answer of a point of failure, as "y" or "n".
std::string Answers(int asks, const std::function<bool()>& point) {
  std::string answers;
  for (int i = 0; i < asks; ++i)
    answers += point() ? 'y' : 'n';
  return answers;
}

// A world whose fault plan tells a client's faults what the script sets.
struct PlannedFaults {
  PlannedFaults() {
    world.faults.SetClientFaultSink([this](const std::vector<std::string>& fault) {
      EXPECT_TRUE(faults.Set(fault));
      if (on_fault) on_fault(fault);
    });
  }

  test::BareDesktop world;
  FaultPlan& plan = world.faults;
  ClientFaults faults;
  std::function<void(const std::vector<std::string>&)> on_fault;
};

TEST(ClientFaultsTest, EnterPressesAreIgnoredAsTheScriptSays) {
  PlannedFaults planned;
  FaultPlan& plan = planned.plan;
  const auto presses = [&](int n) {
    return Answers(n, [&] { return planned.faults.EnterPressIgnored(); });
  };
  EXPECT_EQ(presses(2), "nn");
  plan.IgnoreEnterPresses(2);
  EXPECT_EQ(presses(3), "yyn");
  // Refusing lines leaves the count of presses to ignore as it was.
  plan.IgnoreEnterPresses(1);
  plan.RefuseLines(true);
  EXPECT_EQ(presses(3), "yyy");
  plan.RefuseLines(false);
  EXPECT_EQ(presses(2), "yn");
}

TEST(ClientFaultsTest, APlannedCloseWakesTheClientToAskAtItsMoment) {
  PlannedFaults planned;
  FaultPlan& plan = planned.plan;
  std::vector<std::string> asked;
  planned.on_fault = [&](const std::vector<std::string>& fault) {
    if (fault.front() != "close") return;
    asked.push_back(std::to_string(static_cast<int>(planned.world.loop.Now() * 1000)) + " " +
                    (planned.faults.ClientClosesNow() ? "closes" : "stays"));
  };
  plan.CloseClient();
  plan.CloseClientAt(planned.world.loop.Now() + 1.5);
  EXPECT_EQ(asked, std::vector<std::string>{"0 closes"});
  planned.world.Wait(2);
  EXPECT_EQ(asked, (std::vector<std::string>{"0 closes", "1500 closes"}));
  EXPECT_FALSE(planned.faults.ClientClosesNow());  // each close is answered once
}

TEST(ClientFaultsTest, DrawnFaultsFollowTheSeedAndTheOdds) {
  const auto draws = [](std::uint64_t seed, const FaultOdds& odds) {
    PlannedFaults planned;
    platform::Random random(seed);
    planned.plan.DrawFrom(random, odds);
    return Answers(16, [&] { return planned.faults.EnterPressIgnored(); }) + "|" +
           Answers(16, [&] { return planned.plan.MemoryReadFails(0x418); }) + "|" +
           Answers(16, [&] { return planned.faults.ClientClosesNow(); });
  };
  const FaultOdds half{0.5, 0.5, 0.5};
  EXPECT_EQ(draws(7, half), draws(7, half));
  EXPECT_NE(draws(7, half), draws(8, half));
  EXPECT_EQ(draws(7, {0, 1, 0}), "nnnnnnnnnnnnnnnn|yyyyyyyyyyyyyyyy|nnnnnnnnnnnnnnnn");
  const std::string some = draws(7, half);
  EXPECT_NE(some.find('y'), std::string::npos);
  EXPECT_NE(some.find('n'), std::string::npos);
}

// The rest of the client's faults, and what it does with a fault it cannot read: nothing.
TEST(ClientFaultsTest, FaultsAreSetByNameAndMalformedOnesChangeNothing) {
  ClientFaults faults;
  EXPECT_TRUE(faults.Set({"nolink", "1"}));
  EXPECT_TRUE(faults.Set({"backwards", "1"}));
  EXPECT_TRUE(faults.Set({"torn", "2"}));
  EXPECT_TRUE(faults.LinksIgnored());
  EXPECT_TRUE(faults.TranscriptStartsBackwards());
  EXPECT_EQ(Answers(3, [&] { return faults.TranscriptReadTorn(); }), "yyn");
  const std::vector<std::vector<std::string>> malformed = {
      {},
      {"nolink"},
      {"nolink", "yes"},
      {"slow", "-1"},
      {"slow", "99999999999"},
      {"torn", "1", "2"},
      {"close", "now"},
      {"odds", "7", "0.5"},
      {"odds", "7", "1.5", "0"},
      {"odds", "x", "0.5", "0.5"},
      {"odds", "7", "nan", "0"},
      {"drown", "1"},
  };
  for (const std::vector<std::string>& fault : malformed) {
    EXPECT_FALSE(faults.Set(fault)) << (fault.empty() ? "" : fault.front());
  }
  EXPECT_TRUE(faults.LinksIgnored());
  EXPECT_EQ(Answers(2, [&] { return faults.EnterPressIgnored(); }), "nn");
  EXPECT_FALSE(faults.ClientClosesNow());
}

TEST(ClientFaultsTest, OddsTravelWithoutLoss) {
  for (const double odds : {0.0, 1.0, 0.1, 1.0 / 3, 5e-324})
    EXPECT_EQ(ParseOdds(OddsField(odds)), odds) << OddsField(odds);
}

}  // namespace
}  // namespace jelt::programs::client
