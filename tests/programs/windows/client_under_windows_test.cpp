// The chat client as a Windows program of its own, under Windows' own window system: started
// as the world starts it (its .exe with the world's window on the command line), it says it
// has started from a message-only control window found under HWND_MESSAGE, takes protocol
// messages across processes, and its transcript answers WM_GETTEXT with every byte, NULs and
// all.
#include <windows.h>

#include <gtest/gtest.h>

#include <string>

#include "client_process.h"

namespace jelt::programs {
namespace {

using protocol::Kind;

TEST(ClientUnderWindows, TheClientTakesAProtocolMessageAndItsTranscriptAnswers) {
  ClientProcess client;
  ASSERT_TRUE(client.Start("JoeBloggs")) << "the client never said it had started";

  using namespace std::string_literals;
  EXPECT_TRUE(client.Send({Kind::kOpenRoom, {"Lobby 12"}}));
  EXPECT_TRUE(client.Send({Kind::kSay, {"Ann", "a\0b \xE9"s}}));
  const std::vector<std::string> windows = client.Ask(Kind::kAskWindows);
  ASSERT_EQ(windows.size(), 7u);
  const HWND transcript = HandleFrom(windows[4]);
  ASSERT_NE(transcript, nullptr);

  char text[256] = {};
  const LRESULT length =
      SendMessageA(transcript, WM_GETTEXT, sizeof text, reinterpret_cast<LPARAM>(text));
  EXPECT_EQ(std::string(text, static_cast<std::size_t>(length)), "Ann:\ta\0b \xE9"s);
}

}  // namespace
}  // namespace jelt::programs
