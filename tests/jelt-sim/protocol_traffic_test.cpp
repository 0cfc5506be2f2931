// Every line of a world script that concerns the chat client, AIM or another program on the
// desktop reaches that program as messages of the protocol, and so as WM_COPYDATA through
// the window system: the world holds no other way into them.
#include <gtest/gtest.h>

#include <string>

#include "stage.h"
#include "support/temp_dir.h"
#include "verb_table.h"

namespace jelt::scenario {
namespace {

TEST(ProtocolTraffic, EachWorldLineOfAProgramReachesItAsMessages) {
  // The first lines set up what later ones act on (a room with people, a download going).
  const char* const kLines[] = {
      "people Ann, Bob",
      "say Ann: hello",
      "say JoeBloggs: p 3",
      "type a draft",
      "key abc",
      "welcome close",
      "welcome open",
      "offline Ann",
      "online Ann",
      "upload Now Uploading song.mp3",
      "upload done",
      "download a.mp3 | File Transfer - 42% | 1 minute",
      "download done",
      "room Vip full 2",
      "room Vip answer We are sorry.",
      "room Mo Town caption motown",
      "buddylist open",
      "buddylist close",
      "buddylist stuck",
      "window New Mail",
      "dialog Virus Alert",
      "enter Lobby 3",
      "limit 40",
      "signon JaneDoe",
      "aim JaneDoe",
      "aimoffline Ann",
      "fault slow 2",
      "fault refuse",
      "fault accept",
      "fault torn",
      "fault backwards",
      "fault backwards off",
      "fault nolink",
      "fault link",
      "fault close",
  };
  test::TempDir home;
  sim::WorldOptions options;
  options.home = home.Path().string();
  Stage stage(options);
  for (const char* text : kLines) {
    const std::size_t before = stage.world.desktop.CopyDataSent();
    const std::optional<std::string> error = RunLine(stage, SplitLine(text, 1));
    ASSERT_EQ(error, std::nullopt) << text;
    EXPECT_GT(stage.world.desktop.CopyDataSent(), before) << text;
  }
}

}  // namespace
}  // namespace jelt::scenario
