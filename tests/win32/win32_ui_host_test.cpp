/*
 * Tests Win32UiHost's message and input boxes with a Win32EventLoop on the same thread. The
 * person's answers come from tasks on that loop, which run while a box is up. The tests check the
 * text shown and returned, that a ProgramEnded thrown inside a box surfaces once the box is gone,
 * and the screen's width in twips.
 */
#include "ui/win32/win32_ui_host.h"

#include <gtest/gtest.h>
#include <windows.h>

#include <string>

#include "win32/input_dialog.h"
#include "win32/win32_event_loop.h"

namespace jelt::ui {
namespace {

// Stores the first window of the dialog class into the HWND that the LPARAM points to, and stops
// the enumeration.
BOOL CALLBACK FindBox(HWND window, LPARAM found) {
  char class_name[16] = {};
  GetClassNameA(window, class_name, sizeof class_name);
  if (std::string(class_name) != "#32770") return TRUE;
  *reinterpret_cast<HWND*>(found) = window;
  return FALSE;
}

HWND ThreadBox() {
  HWND box = nullptr;
  EnumThreadWindows(GetCurrentThreadId(), &FindBox, reinterpret_cast<LPARAM>(&box));
  return box;
}

// The person answers the box that is up at the moment given, from the program's own loop.
void AnswerAt(win32::Win32EventLoop& loop, double when, std::function<void(HWND)> answer) {
  // While no box is up, the task schedules itself again 10 ms later. It captures answer by value
  // because it runs after AnswerAt has returned.
  loop.ScheduleAt(when, [&loop, when, answer] {
    if (const HWND box = ThreadBox()) return answer(box);
    AnswerAt(loop, when + 0.01, answer);
  });
}

TEST(Win32UiHost, BoxesAreWindowsOwnAndTheProgramsEventsRunWhileTheyAreUp) {
  win32::Win32EventLoop loop;
  Win32UiHost ui(loop);
  int ticks = 0;
  loop.ScheduleAt(loop.Now() + 0.01, [&] { ++ticks; });
  std::string shown;
  AnswerAt(loop, loop.Now() + 0.03, [&](HWND box) {
    wchar_t text[64] = {};
    GetDlgItemTextW(box, 0xFFFF, text, 64);  // the message box's text
    shown = std::string(text, text + wcslen(text));
    PostMessageW(box, WM_COMMAND, IDOK, 0);
  });
  ui.ShowMessageBox("directory set", "jelt");
  // One tick shows that the task due at 0.01 ran while the box was up.
  EXPECT_EQ(ticks, 1);
  EXPECT_EQ(shown, "directory set");

  AnswerAt(loop, loop.Now() + 0.01, [](HWND box) {
    SetDlgItemTextW(box, win32::kInputTextId, L"rock");
    PostMessageW(box, WM_COMMAND, IDOK, 0);
  });
  EXPECT_EQ(ui.InputBox("Search for:", "jelt", ""), "rock");
  AnswerAt(loop, loop.Now() + 0.01, [](HWND box) { PostMessageW(box, WM_COMMAND, IDCANCEL, 0); });
  // Cancel gives an empty string even when the box began with "old".
  EXPECT_EQ(ui.InputBox("Search for:", "jelt", "old"), "");
}

TEST(Win32UiHost, TheProgramsEndInsideABoxIsRaisedOnceTheBoxIsGone) {
  win32::Win32EventLoop loop;
  Win32UiHost ui(loop);
  loop.ScheduleAt(loop.Now() + 0.02, [] { throw platform::ProgramEnded{}; });
  EXPECT_THROW(ui.ShowMessageBox("ends inside", "jelt"), platform::ProgramEnded);
  EXPECT_EQ(ThreadBox(), nullptr);
  // The host's teardown, in the order the event loop tests use.
  loop.DropTasks();
  loop.ClearEnding();
}

TEST(Win32UiHost, TheScreenIsInTwipsAtTheScreensDotsPerInch) {
  win32::Win32EventLoop loop;
  Win32UiHost ui(loop);
  const HDC screen = GetDC(nullptr);
  const int dpi = GetDeviceCaps(screen, LOGPIXELSX);
  ReleaseDC(nullptr, screen);
  // 1440 twips to the inch: at 96 dpi, a 1920-pixel screen is 1920 * 1440 / 96 = 28800 twips.
  // Multiplying before dividing keeps the integer result exact there.
  EXPECT_EQ(ui.Screen().width_twips, GetSystemMetrics(SM_CXSCREEN) * 1440 / dpi);
}

}  // namespace
}  // namespace jelt::ui
