/*
 * Tests Win32WindowSystem's wrappers of user32 and kernel32 against real windows the test makes.
 * ProbeWindow registers a class and creates a hidden frame with an Edit child. Its static
 * procedure adds up the test's posted message and records the order of those messages and timer
 * ticks in static fields that every probe shares. Handles pass into platform::Hwnd through
 * FromHwnd. The tests cover finding, naming, text, showing and placing windows; posted messages
 * waiting for the loop and coming before a due timer; a destroyed window answering with zeros; and
 * reading this process's memory through its window.
 */
#include "win32/win32_window_system.h"

#include <gtest/gtest.h>
#include <windows.h>

#include <cstring>
#include <string>
#include <vector>

#include "win32/window_handles.h"

namespace jelt::win32 {
namespace {

constexpr char kClassName[] = "JeltWindowSystemProbe";
// Above WM_APP, so no system message shares the number.
constexpr UINT kPosted = WM_APP + 1;

// A window of the test's own, which counts the posted messages it gets.
class ProbeWindow {
 public:
  ProbeWindow() {
    WNDCLASSA window_class{};
    window_class.lpfnWndProc = &ProbeWindow::Procedure;
    window_class.hInstance = GetModuleHandleA(nullptr);
    window_class.lpszClassName = kClassName;
    // For any probe after the first, registration fails because the class exists; creation still
    // uses the class registered first.
    RegisterClassA(&window_class);
    // No WS_VISIBLE, so the frame starts hidden; the visibility checks rely on that.
    frame_ = CreateWindowExA(0, kClassName, "Probe, a frame", WS_OVERLAPPEDWINDOW, 10, 10, 300, 200,
                             nullptr, nullptr, window_class.hInstance, nullptr);
    edit_ = CreateWindowExA(0, "Edit", "first", WS_CHILD | WS_VISIBLE, 0, 0, 100, 20, frame_,
                            nullptr, window_class.hInstance, nullptr);
  }
  // Destroying the frame destroys its Edit child with it.
  ~ProbeWindow() { DestroyWindow(frame_); }
  ProbeWindow(const ProbeWindow&) = delete;
  ProbeWindow& operator=(const ProbeWindow&) = delete;

  HWND frame() const { return frame_; }
  HWND edit() const { return edit_; }
  // Static because the window procedure is static; tests reset the fields before they rely on
  // them.
  static int posted_;
  // The messages of interest in the order the window got them.
  static std::vector<UINT> order_;

 private:
  static LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
    if (message == kPosted) {
      // wparam carries a count, so a single post of 3 adds 3.
      posted_ += static_cast<int>(wparam);
      order_.push_back(message);
      return 0;
    }
    if (message == WM_TIMER) {
      order_.push_back(message);
      return 0;
    }
    return DefWindowProcA(window, message, wparam, lparam);
  }

  HWND frame_ = nullptr;
  HWND edit_ = nullptr;
};
int ProbeWindow::posted_ = 0;
std::vector<UINT> ProbeWindow::order_;

std::string TextOf(Win32WindowSystem& windows, platform::Hwnd window) {
  char buffer[64] = {};
  // The returned length excludes the terminator and sizes the string.
  const int length = windows.GetWindowTextA(window, buffer, sizeof buffer);
  return std::string(buffer, length);
}

TEST(Win32WindowSystem, FindsNamesAndDrivesWindowsAsUser32Does) {
  ProbeWindow probe;
  ASSERT_NE(probe.frame(), nullptr);
  Win32WindowSystem windows;

  const platform::Hwnd frame = windows.FindWindowA(kClassName, "Probe, a frame");
  EXPECT_EQ(frame, FromHwnd(probe.frame()));
  // The title must match whole, so "Probe" finds no window and gives 0.
  EXPECT_EQ(windows.FindWindowA(kClassName, "Probe"), 0U);
  const platform::Hwnd edit = windows.FindWindowExA(frame, 0, "Edit", nullptr);
  EXPECT_EQ(edit, FromHwnd(probe.edit()));
  EXPECT_EQ(windows.GetWindow(frame, GW_CHILD), edit);

  char class_name[32] = {};
  // 4 is the number of characters copied, without the terminator.
  EXPECT_EQ(windows.GetClassNameA(edit, class_name, sizeof class_name), 4);
  EXPECT_STREQ(class_name, "Edit");

  EXPECT_EQ(TextOf(windows, frame), "Probe, a frame");
  EXPECT_EQ(windows.GetWindowTextLengthA(frame), 14);
  const char* text = "a line";
  EXPECT_EQ(windows.SendMessageA(edit, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text)), TRUE);
  char buffer[16] = {};
  // WM_GETTEXT answers with the 6 characters copied from "a line".
  EXPECT_EQ(windows.SendMessageA(edit, WM_GETTEXT, sizeof buffer, reinterpret_cast<LPARAM>(buffer)),
            6);
  EXPECT_STREQ(buffer, "a line");

  EXPECT_FALSE(windows.IsWindowVisible(frame));
  // ShowWindow returns the earlier visibility: false while hidden, then true when hiding it again.
  EXPECT_FALSE(windows.ShowWindow(frame, SW_SHOWNOACTIVATE));
  EXPECT_TRUE(windows.IsWindowVisible(frame));
  EXPECT_TRUE(windows.ShowWindow(frame, SW_HIDE));
  // SWP_NOSIZE makes the 0, 0 size ignored, so only the position changes.
  EXPECT_TRUE(windows.SetWindowPos(frame, FromHwnd(HWND_TOPMOST), 20, 30, 0, 0,
                                   SWP_NOSIZE | SWP_NOACTIVATE));
  RECT place{};
  GetWindowRect(probe.frame(), &place);
  EXPECT_EQ(place.left, 20);
  EXPECT_EQ(place.top, 30);

  ProbeWindow::posted_ = 0;
  EXPECT_TRUE(windows.PostMessageA(frame, kPosted, 3, 0));
  // PostMessageA only queues; the count moves once the loop below dispatches.
  EXPECT_EQ(ProbeWindow::posted_, 0) << "a posted message waits for the loop";
  MSG message;
  while (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE))
    DispatchMessageA(&message);
  EXPECT_EQ(ProbeWindow::posted_, 3);
}

// A timer that is due waits while posted messages are there: the program's posted work comes
// before its timers' ticks.
TEST(Win32WindowSystem, ATimerComesAfterThePostedMessages) {
  ProbeWindow probe;
  Win32WindowSystem windows;
  ProbeWindow::order_.clear();
  // With the minimum interval and the 50 ms sleep, the timer is due before the posts. WM_TIMER
  // comes only when no posted message waits, so two posts precede the tick, and the loop stops at
  // three entries.
  SetTimer(probe.frame(), 1, USER_TIMER_MINIMUM, nullptr);
  Sleep(50);  // the timer is due
  windows.PostMessageA(FromHwnd(probe.frame()), kPosted, 1, 0);
  windows.PostMessageA(FromHwnd(probe.frame()), kPosted, 1, 0);
  MSG message;
  while (ProbeWindow::order_.size() < 3 && GetMessageA(&message, nullptr, 0, 0) > 0) {
    DispatchMessageA(&message);
  }
  KillTimer(probe.frame(), 1);
  EXPECT_EQ(ProbeWindow::order_, (std::vector<UINT>{kPosted, kPosted, WM_TIMER}));
}

TEST(Win32WindowSystem, AWindowThatIsGoneIsNoWindow) {
  Win32WindowSystem windows;
  platform::Hwnd gone = 0;
  {
    ProbeWindow probe;
    gone = FromHwnd(probe.frame());
  }
  char buffer[8] = {'x'};
  // After DestroyWindow, each query answers 0, and the process id written out is set from 7 to 0.
  EXPECT_EQ(windows.GetWindowTextA(gone, buffer, sizeof buffer), 0);
  EXPECT_EQ(windows.GetClassNameA(gone, buffer, sizeof buffer), 0);
  platform::Dword process = 7;
  EXPECT_EQ(windows.GetWindowThreadProcessId(gone, &process), 0U);
  EXPECT_EQ(process, 0U);
  EXPECT_EQ(windows.SendMessageA(gone, WM_GETTEXTLENGTH, 0, 0), 0);
}

TEST(Win32WindowSystem, ReadsAProcesssMemoryByItsWindow) {
  ProbeWindow probe;
  Win32WindowSystem windows;
  platform::Dword process_id = 0;
  // GetWindowThreadProcessId returns the creating thread's id, here the test's own thread.
  EXPECT_EQ(windows.GetWindowThreadProcessId(FromHwnd(probe.frame()), &process_id),
            GetCurrentThreadId());
  EXPECT_EQ(process_id, GetCurrentProcessId());

  const platform::Handle process =
      windows.OpenProcess(platform::access::kProcessVmRead, false, process_id);
  ASSERT_NE(process, 0U);
  static const char kItem[] = "JoeBloggs";
  char read[sizeof kItem] = {};
  std::size_t count = 0;
  EXPECT_TRUE(windows.ReadProcessMemory(
      process, static_cast<std::uint32_t>(reinterpret_cast<std::uintptr_t>(kItem)), read,
      sizeof read, &count));
  EXPECT_EQ(count, sizeof kItem);
  EXPECT_STREQ(read, kItem);
  // Address 0 is never mapped in the process, so the read fails.
  EXPECT_FALSE(windows.ReadProcessMemory(process, 0, read, sizeof read, &count));
  EXPECT_TRUE(windows.CloseHandle(process));
  // The first close released the handle, so closing it again fails.
  EXPECT_FALSE(windows.CloseHandle(process));
}

}  // namespace
}  // namespace jelt::win32
