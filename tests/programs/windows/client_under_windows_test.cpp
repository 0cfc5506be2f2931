// The chat client as a Windows program of its own, under Windows' own window system: started
// as the world starts it (its .exe with the world's window on the command line), it says it
// has started from a message-only control window found under HWND_MESSAGE, takes protocol
// messages across processes, and its transcript answers WM_GETTEXT with every byte, NULs and
// all. The program of no particular kind, started the same way, opens the windows and the
// dialogs the world asks for as windows of its own process.
#include <windows.h>

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "programs/windows/program_process.h"

namespace jelt::programs {
namespace {

using protocol::Kind;

TEST(ProgramsUnderWindows, TheClientTakesAProtocolMessageAndItsTranscriptAnswers) {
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

// What the client told the world as events since the last call.
std::vector<std::string> EventsTold(ProgramProcess& program) {
  std::vector<std::string> events;
  for (const protocol::Message& message : program.TakeTold()) {
    if (message.kind == Kind::kEvent && !message.fields.empty())
      events.push_back(message.fields[0]);
  }
  return events;
}

// Another process shows, hides, minimises and restores the client's welcome window with
// Windows' own ShowWindow; the client tells each change once, and nothing of the window's
// creation or of a call that changes nothing. Windows shows a hidden window that it
// minimises, and the client says so.
TEST(ProgramsUnderWindows, TheClientTellsWhatAnotherProcessDidToItsWelcomeWindow) {
  ClientProcess client;
  ASSERT_TRUE(client.Start("JoeBloggs")) << "the client never said it had started";
  const std::vector<std::string> windows = client.Ask(Kind::kAskWindows);
  ASSERT_EQ(windows.size(), 7u);
  const HWND welcome = HandleFrom(windows[6]);
  ASSERT_TRUE(IsWindow(welcome));
  EXPECT_EQ(EventsTold(client), std::vector<std::string>{});

  const std::string prefix = "[window] Welcome, JoeBloggs! ";
  struct Step {
    int command;
    std::vector<std::string> told;
  };
  const Step steps[] = {
      {SW_HIDE, {prefix + "hidden"}},
      {SW_HIDE, {}},
      {SW_SHOW, {prefix + "shown"}},
      {SW_MINIMIZE, {prefix + "minimised"}},
      {SW_SHOW, {}},
      {SW_RESTORE, {prefix + "restored"}},
      {SW_HIDE, {prefix + "hidden"}},
      {SW_MINIMIZE, {prefix + "shown", prefix + "minimised"}},
      {SW_RESTORE, {prefix + "restored"}},
  };
  int step = 0;
  for (const Step& test : steps) {
    SCOPED_TRACE(testing::Message() << "step " << step++ << ", ShowWindow " << test.command);
    ShowWindow(welcome, test.command);
    // The client tells as it handles the change, before the call returns; the pump is
    // a margin for anything told later, which would be a fault.
    PumpUntil([] { return false; }, 0.2);
    EXPECT_EQ(EventsTold(client), test.told);
  }

  // Windows hides a window it destroys: closed by the client, opened again, or closed by
  // another process, the window tells nothing.
  ASSERT_TRUE(client.Send({Kind::kCloseWelcome, {}}));
  EXPECT_FALSE(IsWindow(welcome));
  ASSERT_TRUE(client.Send({Kind::kOpenWelcome, {}}));
  const HWND reopened = HandleFrom(client.Ask(Kind::kAskWindows).at(6));
  ASSERT_TRUE(IsWindowVisible(reopened));
  SendMessageA(reopened, WM_CLOSE, 0, 0);
  EXPECT_FALSE(IsWindow(reopened));
  PumpUntil([] { return false; }, 0.2);
  EXPECT_EQ(EventsTold(client), std::vector<std::string>{});
}

std::string TextOf(HWND window) {
  char text[256] = {};
  const int length = GetWindowTextA(window, text, sizeof text);
  return std::string(text, static_cast<std::size_t>(length > 0 ? length : 0));
}

TEST(ProgramsUnderWindows, TheOtherProgramOpensWhatItIsAskedForAsWindowsOfItsOwn) {
  ProgramProcess other("jelt-other.exe", "Jelt Other Control");
  ASSERT_TRUE(other.Start("other")) << "the other program never said it had started";

  const std::vector<std::string> answer =
      other.Ask({Kind::kOtherOpenWindow, {"AOL Child", "Lobby 12", "0", "RICHCNTL", "Ann: hi"}});
  ASSERT_EQ(answer.size(), 1u);
  const HWND window = HandleFrom(answer.front());
  ASSERT_TRUE(IsWindow(window));
  EXPECT_EQ(ProcessOf(window), other.ProcessId());
  EXPECT_EQ(TextOf(window), "Lobby 12");
  const HWND transcript = FindWindowExA(window, nullptr, "RICHCNTL", nullptr);
  ASSERT_NE(transcript, nullptr);
  EXPECT_EQ(TextOf(transcript), "Ann: hi");
  // A parent that is no handle makes no window.
  EXPECT_EQ(other.Ask({Kind::kOtherOpenWindow, {"AOL Child", "Lobby 13", "x"}}),
            (std::vector<std::string>{"0"}));

  // The dialog comes up from the program's own loop: the world is not kept waiting for it.
  ASSERT_TRUE(other.Send({Kind::kOtherShowDialog, {"Virus Alert"}}));
  HWND box = nullptr;
  const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(30);
  while ((box = FindWindowA("#32770", "Virus Alert")) == nullptr &&
         std::chrono::steady_clock::now() < end) {
    Sleep(20);
  }
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(ProcessOf(box), other.ProcessId());
}

}  // namespace
}  // namespace jelt::programs
