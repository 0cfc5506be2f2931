// The chat client as a Windows program of its own, under Windows' own window system: started
// as the world starts it (its .exe with the world's window on the command line), it says it
// has started from a message-only control window found under HWND_MESSAGE, takes protocol
// messages across processes, and its transcript answers WM_GETTEXT with every byte, NULs and
// all.
#include <windows.h>

#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <string>
#include <vector>

#include "programs/protocol/transport.h"

namespace jelt::programs {
namespace {

using protocol::Kind;
using protocol::Message;

// What the world's window was told, and by which window.
struct Told {
  HWND from;
  Message message;
};
std::vector<Told>& TellsToWorld() {
  static std::vector<Told> told;
  return told;
}

LRESULT CALLBACK WorldProc(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam) {
  if (message != WM_COPYDATA) return DefWindowProcA(hwnd, message, wparam, lparam);
  const std::optional<Message> received = protocol::Received(lparam);
  if (!received) return FALSE;
  TellsToWorld().push_back({reinterpret_cast<HWND>(wparam), *received});
  return TRUE;
}

// Runs the world's messages until `done` or the time is up; says which.
template <typename Done>
bool PumpUntil(Done done, double seconds) {
  const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
  while (!done()) {
    if (std::chrono::steady_clock::now() > end) return false;
    MSG msg;
    while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
      TranslateMessage(&msg);
      DispatchMessageA(&msg);
    }
    MsgWaitForMultipleObjectsEx(0, nullptr, 20, QS_ALLINPUT, MWMO_INPUTAVAILABLE);
  }
  return true;
}

std::string ExeBeside(const char* name) {
  char path[MAX_PATH];
  const DWORD length = GetModuleFileNameA(nullptr, path, MAX_PATH);
  std::string here(path, length);
  return here.substr(0, here.find_last_of("\\/") + 1) + name;
}

class ClientUnderWindowsTest : public ::testing::Test {
 protected:
  ClientUnderWindowsTest() {
    WNDCLASSA wnd_class{};
    wnd_class.lpfnWndProc = &WorldProc;
    wnd_class.lpszClassName = "Jelt Test World";
    RegisterClassA(&wnd_class);
    world_ = CreateWindowExA(0, "Jelt Test World", "", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr,
                             nullptr, nullptr);
  }
  ~ClientUnderWindowsTest() override {
    if (client_.hProcess != nullptr) {
      TerminateProcess(client_.hProcess, 0);
      WaitForSingleObject(client_.hProcess, 5000);
      CloseHandle(client_.hProcess);
      CloseHandle(client_.hThread);
    }
    DestroyWindow(world_);
  }

  bool Start(const std::string& member) {
    const std::string exe = ExeBeside("jelt-client.exe");
    std::string line =
        "\"" + exe + "\" " + std::to_string(reinterpret_cast<UINT_PTR>(world_)) + " " + member;
    STARTUPINFOA startup{};
    startup.cb = sizeof startup;
    return CreateProcessA(exe.c_str(), line.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                          &startup, &client_) != 0;
  }

  HWND world_ = nullptr;
  PROCESS_INFORMATION client_{};
};

TEST_F(ClientUnderWindowsTest, TheClientTakesAProtocolMessageAndItsTranscriptAnswers) {
  ASSERT_NE(world_, nullptr);
  ASSERT_TRUE(Start("JoeBloggs"));
  const auto started = [] {
    for (const Told& told : TellsToWorld()) {
      if (told.message.kind == Kind::kStarted) return true;
    }
    return false;
  };
  ASSERT_TRUE(PumpUntil(started, 30)) << "the client never said it had started";

  // Its control window is a message-only window of its own process.
  HWND control = nullptr;
  for (HWND found = FindWindowExA(HWND_MESSAGE, nullptr, "Jelt Client Control", nullptr);
       found != nullptr && control == nullptr;
       found = FindWindowExA(HWND_MESSAGE, found, "Jelt Client Control", nullptr)) {
    DWORD process = 0;
    GetWindowThreadProcessId(found, &process);
    if (process == client_.dwProcessId) control = found;
  }
  ASSERT_NE(control, nullptr);

  using namespace std::string_literals;
  EXPECT_TRUE(protocol::Send(world_, control, {Kind::kOpenRoom, {"Lobby 12"}}));
  EXPECT_TRUE(protocol::Send(world_, control, {Kind::kSay, {"Ann", "a\0b \xE9"s}}));
  TellsToWorld().clear();
  ASSERT_TRUE(protocol::Send(world_, control, {Kind::kAskWindows, {}}));
  ASSERT_EQ(TellsToWorld().size(), 1u);
  const Message& answer = TellsToWorld().front().message;
  ASSERT_EQ(answer.kind, Kind::kAnswer);
  ASSERT_EQ(answer.fields.size(), 7u);
  const auto transcript = reinterpret_cast<HWND>(
      static_cast<UINT_PTR>(protocol::ParseNumber(answer.fields[4]).value_or(0)));
  ASSERT_NE(transcript, nullptr);

  char text[256] = {};
  const LRESULT length =
      SendMessageA(transcript, WM_GETTEXT, sizeof text, reinterpret_cast<LPARAM>(text));
  EXPECT_EQ(std::string(text, static_cast<std::size_t>(length)), "Ann:\ta\0b \xE9"s);
}

}  // namespace
}  // namespace jelt::programs
