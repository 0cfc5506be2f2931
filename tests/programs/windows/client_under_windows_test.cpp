// The chat client as a Windows program of its own, under Windows' own window system: started
// as the world starts it (its .exe with the world's window on the command line), it says it
// has started from a message-only control window found under HWND_MESSAGE, takes protocol
// messages across processes, and its transcript answers WM_GETTEXT with every byte, NULs and
// all. The program of no particular kind, started the same way, opens the windows and the
// dialogs the world asks for as windows of its own process.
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
    if (program_.hProcess != nullptr) {
      TerminateProcess(program_.hProcess, 0);
      WaitForSingleObject(program_.hProcess, 5000);
      CloseHandle(program_.hProcess);
      CloseHandle(program_.hThread);
    }
    DestroyWindow(world_);
  }

  // Starts the program of that .exe, as the world starts it, signed on as `name`.
  bool Start(const char* exe_name, const std::string& name) {
    const std::string exe = ExeBeside(exe_name);
    std::string line =
        "\"" + exe + "\" " + std::to_string(reinterpret_cast<UINT_PTR>(world_)) + " " + name;
    STARTUPINFOA startup{};
    startup.cb = sizeof startup;
    return CreateProcessA(exe.c_str(), line.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                          &startup, &program_) != 0;
  }
  bool Start(const std::string& member) { return Start("jelt-client.exe", member); }

  // Whether the program has said it started, waiting for it a while.
  static bool Started() {
    const auto started = [] {
      for (const Told& told : TellsToWorld()) {
        if (told.message.kind == Kind::kStarted) return true;
      }
      return false;
    };
    return PumpUntil(started, 30);
  }

  // The program's control window: a message-only window of that class of its own process.
  HWND Control(const char* class_name) const {
    for (HWND found = FindWindowExA(HWND_MESSAGE, nullptr, class_name, nullptr); found != nullptr;
         found = FindWindowExA(HWND_MESSAGE, found, class_name, nullptr)) {
      if (ProcessOf(found) == program_.dwProcessId) return found;
    }
    return nullptr;
  }

  static DWORD ProcessOf(HWND window) {
    DWORD process = 0;
    GetWindowThreadProcessId(window, &process);
    return process;
  }

  // The answer to a question: its fields, or none when the program gave no answer.
  std::optional<std::vector<std::string>> Ask(HWND control, const Message& question) {
    TellsToWorld().clear();
    if (!protocol::Send(world_, control, question) || TellsToWorld().size() != 1 ||
        TellsToWorld().front().message.kind != Kind::kAnswer) {
      return std::nullopt;
    }
    return TellsToWorld().front().message.fields;
  }

  HWND world_ = nullptr;
  PROCESS_INFORMATION program_{};
};

TEST_F(ClientUnderWindowsTest, TheClientTakesAProtocolMessageAndItsTranscriptAnswers) {
  ASSERT_NE(world_, nullptr);
  ASSERT_TRUE(Start("JoeBloggs"));
  ASSERT_TRUE(Started()) << "the client never said it had started";

  // Its control window is a message-only window of its own process.
  const HWND control = Control("Jelt Client Control");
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

std::string TextOf(HWND window) {
  char text[256] = {};
  const int length = GetWindowTextA(window, text, sizeof text);
  return std::string(text, static_cast<std::size_t>(length > 0 ? length : 0));
}

TEST_F(ClientUnderWindowsTest, TheOtherProgramOpensWhatItIsAskedForAsWindowsOfItsOwn) {
  ASSERT_NE(world_, nullptr);
  ASSERT_TRUE(Start("jelt-other.exe", "other"));
  ASSERT_TRUE(Started()) << "the other program never said it had started";
  const HWND control = Control("Jelt Other Control");
  ASSERT_NE(control, nullptr);

  const std::optional<std::vector<std::string>> answer =
      Ask(control, {Kind::kOtherOpenWindow, {"AOL Child", "Lobby 12", "0", "RICHCNTL", "Ann: hi"}});
  ASSERT_TRUE(answer.has_value());
  ASSERT_EQ(answer->size(), 1u);
  const auto window = reinterpret_cast<HWND>(
      static_cast<UINT_PTR>(protocol::ParseNumber(answer->front()).value_or(0)));
  ASSERT_TRUE(IsWindow(window));
  EXPECT_EQ(ProcessOf(window), program_.dwProcessId);
  EXPECT_EQ(TextOf(window), "Lobby 12");
  const HWND transcript = FindWindowExA(window, nullptr, "RICHCNTL", nullptr);
  ASSERT_NE(transcript, nullptr);
  EXPECT_EQ(TextOf(transcript), "Ann: hi");
  // A parent that is no handle makes no window.
  EXPECT_EQ(Ask(control, {Kind::kOtherOpenWindow, {"AOL Child", "Lobby 13", "x"}}),
            (std::vector<std::string>{"0"}));

  // The dialog comes up from the program's own loop: the world is not kept waiting for it.
  ASSERT_TRUE(protocol::Send(world_, control, {Kind::kOtherShowDialog, {"Virus Alert"}}));
  HWND box = nullptr;
  ASSERT_TRUE(PumpUntil(
      [&] {
        box = FindWindowA("#32770", "Virus Alert");
        return box != nullptr;
      },
      30));
  EXPECT_EQ(ProcessOf(box), program_.dwProcessId);
}

}  // namespace
}  // namespace jelt::programs
