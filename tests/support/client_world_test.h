// The base of the tests of what drives the chat client: the simulated world with the client
// running and the member signed on, the program's way to the client's windows, and the lines
// the room's transcript received, in order.
#pragma once

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "aolwin/client.h"
#include "support/temp_dir.h"
#include "ui/headless/headless_ui.h"
#include "world/world.h"

namespace jelt::test {

class ClientWorldTest : public ::testing::Test {
 protected:
  explicit ClientWorldTest(std::string member = "JoeBloggs")
      : world_(sim::WorldOptions{.home = home_.Path().string(), .member = std::move(member)}) {
    world_.client.on_transcript_line = [this](const std::string& line) { room_.push_back(line); };
  }

  void Wait(double seconds) { world_.loop.WaitUntil(world_.loop.Now() + seconds); }

  TempDir home_;
  sim::World world_;
  ui::HeadlessUi ui_;
  aolwin::Client client_{world_.desktop, world_.loop, ui_};
  std::vector<std::string> room_;
};

}  // namespace jelt::test
