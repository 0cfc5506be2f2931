// The client and the program as a person runs them by hand under Wine: the client started
// with no world opens a room of its own, jelt.exe started beside it (its settings beside it)
// finds the member and the room, and a command typed into the input box as a person types it
// (a click, then the keyboard's own messages to the box's window) is said in the room and
// answered there. The room is read as the program reads it, with WM_GETTEXT across processes.
#include <windows.h>

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "support/temp_dir.h"

namespace jelt::programs {
namespace {

std::string ExeBeside(const char* name) {
  char path[MAX_PATH];
  const DWORD length = GetModuleFileNameA(nullptr, path, MAX_PATH);
  const std::string here(path, length);
  return here.substr(0, here.find_last_of("\\/") + 1) + name;
}

// A process started from a command line in a folder, ended with the test.
class Started {
 public:
  Started(std::string command_line, const std::string& folder) {
    STARTUPINFOA startup{};
    startup.cb = sizeof startup;
    started_ = CreateProcessA(nullptr, command_line.data(), nullptr, nullptr, FALSE, 0, nullptr,
                              folder.empty() ? nullptr : folder.c_str(), &startup, &process_);
  }
  ~Started() {
    if (!started_) return;
    TerminateProcess(process_.hProcess, 0);
    WaitForSingleObject(process_.hProcess, 5000);
    CloseHandle(process_.hThread);
    CloseHandle(process_.hProcess);
  }
  Started(const Started&) = delete;
  Started& operator=(const Started&) = delete;

  bool Ok() const { return started_; }
  DWORD Id() const { return process_.dwProcessId; }

 private:
  BOOL started_ = FALSE;
  PROCESS_INFORMATION process_{};
};

// Waits up to `seconds` for `done`, asking every 50 ms; says whether it held.
bool WaitFor(const std::function<bool()>& done, double seconds) {
  const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
  while (!done()) {
    if (std::chrono::steady_clock::now() > end) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  return true;
}

struct FrameSearch {
  DWORD process;
  HWND found;
};

BOOL CALLBACK FindFrame(HWND hwnd, LPARAM lparam) {
  auto* search = reinterpret_cast<FrameSearch*>(lparam);
  DWORD owner = 0;
  GetWindowThreadProcessId(hwnd, &owner);
  char name[32] = {};
  GetClassNameA(hwnd, name, sizeof name);
  if (owner != search->process || std::string(name) != "AOL Frame25") return TRUE;
  search->found = hwnd;
  return FALSE;
}

// The client's main window: the "AOL Frame25" of the client's process.
HWND FrameOf(DWORD process) {
  FrameSearch search{process, nullptr};
  EnumWindows(&FindFrame, reinterpret_cast<LPARAM>(&search));
  return search.found;
}

// The chat room: the client window that holds a transcript.
HWND RoomIn(HWND frame) {
  const HWND mdi = FindWindowExA(frame, nullptr, "MDIClient", nullptr);
  for (HWND child = FindWindowExA(mdi, nullptr, "AOL Child", nullptr); child != nullptr;
       child = FindWindowExA(mdi, child, "AOL Child", nullptr)) {
    if (FindWindowExA(child, nullptr, "RICHCNTL", nullptr) != nullptr) return child;
  }
  return nullptr;
}

std::string TextOf(HWND hwnd) {
  const LRESULT length = SendMessageA(hwnd, WM_GETTEXTLENGTH, 0, 0);
  std::string text(static_cast<std::size_t>(length) + 1, '\0');
  const LRESULT got =
      SendMessageA(hwnd, WM_GETTEXT, text.size(), reinterpret_cast<LPARAM>(&text[0]));
  text.resize(static_cast<std::size_t>(got));
  return text;
}

// A key pressed and let go, as the keyboard posts it to the window that has the focus.
void PressKey(HWND hwnd, WORD key) {
  const UINT scan = MapVirtualKeyA(key, MAPVK_VK_TO_VSC);
  PostMessageA(hwnd, WM_KEYDOWN, key, static_cast<LPARAM>(1 | (scan << 16)));
  PostMessageA(hwnd, WM_KEYUP, key, static_cast<LPARAM>(1 | (scan << 16) | (3u << 30)));
}

// The program has been started before, so no first start's box waits for a person; the
// per-user store is the one the program keeps its count of starts in.
void CountStartsBefore() {
  HKEY key = nullptr;
  ASSERT_EQ(
      RegCreateKeyExA(HKEY_CURRENT_USER, "Software\\VB and VBA Program Settings\\jelt1\\Times", 0,
                      nullptr, 0, KEY_WRITE, nullptr, &key, nullptr),
      ERROR_SUCCESS);
  const char count[] = "4";
  RegSetValueExA(key, "times", 0, REG_SZ, reinterpret_cast<const BYTE*>(count), sizeof count);
  RegCloseKey(key);
}

TEST(ByHand, ACommandTypedIntoTheClientsOwnRoomIsAnsweredThere) {
  CountStartsBefore();
  test::TempDir home;
  const std::string folder = home.Path().string();
  std::filesystem::create_directories(home.Path() / "music");
  home.Write("jelt.ini", "[Dir]\r\nDIR1=" + (home / "music") + "\r\n[Handle]\r\nhandle=Joe\r\n");
  ASSERT_TRUE(CopyFileA(ExeBeside("jelt.exe").c_str(), (home / "jelt.exe").c_str(), FALSE));

  Started client("\"" + ExeBeside("jelt-client.exe") + "\" 0 JoeBloggs", "");
  ASSERT_TRUE(client.Ok());
  // The room's windows are made one after another: wait for the input box, the last of the
  // two "RICHCNTL"s (the transcript comes first).
  HWND transcript = nullptr;
  HWND input = nullptr;
  ASSERT_TRUE(WaitFor(
      [&] {
        const HWND room = RoomIn(FrameOf(client.Id()));
        transcript = FindWindowExA(room, nullptr, "RICHCNTL", nullptr);
        input =
            transcript == nullptr ? nullptr : FindWindowExA(room, transcript, "RICHCNTL", nullptr);
        return input != nullptr;
      },
      30))
      << "the client opened no room of its own";

  Started program("\"" + (home / "jelt.exe") + "\"", folder);
  ASSERT_TRUE(program.Ok());
  const auto said = [&](const std::string& text) {
    return TextOf(transcript).find(text) != std::string::npos;
  };
  // The last line of its greeting; after it the program leaves the input box to the member.
  ASSERT_TRUE(WaitFor([&] { return said("loads: "); }, 60))
      << "the program never announced itself in the room:\n"
      << TextOf(transcript);

  PostMessageA(input, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(4, 4));
  PostMessageA(input, WM_LBUTTONUP, 0, MAKELPARAM(4, 4));
  for (const char c : std::string("stats"))
    PressKey(input, static_cast<WORD>(VkKeyScanA(c) & 0xFF));
  ASSERT_TRUE(WaitFor([&] { return TextOf(input) == "stats"; }, 10)) << TextOf(input);
  PressKey(input, VK_RETURN);

  ASSERT_TRUE(WaitFor([&] { return said("num. of mp3s"); }, 30))
      << "no answer to the typed command:\n"
      << TextOf(transcript);
  const std::string text = TextOf(transcript);
  EXPECT_LT(text.find("JoeBloggs:\tstats\r\n"), text.find("num. of mp3s"))
      << "the member's line comes first, then the answer:\n"
      << text;
  EXPECT_EQ(TextOf(input), "") << "Enter sent the line and emptied the box";
}

}  // namespace
}  // namespace jelt::programs
