/*
 * Tests the modal input dialog by playing the person from a thread timer. AskWhile stores an
 * action, arms a 10 ms timer and runs the dialog. On each tick, Act looks for a dialog window of
 * the thread, and once one is up it runs the action on it. The action reads the title, prompt and
 * text box, may change the text, and posts OK, Cancel or Close, which ends the dialog with its
 * answer.
 */
#include "win32/input_dialog.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "win32/wide_text.h"

namespace jelt::win32 {
namespace {

// What the person does once the dialog is up, run from a thread timer, which Windows' modal
// loop dispatches like any other message of the thread.
std::function<void(HWND dialog)> person;

BOOL CALLBACK FindDialog(HWND window, LPARAM found) {
  char class_name[16] = {};
  GetClassNameA(window, class_name, sizeof class_name);
  // Every other window of the thread is passed over; returning FALSE at the first dialog stops the
  // enumeration with it found.
  if (std::string(class_name) != "#32770") return TRUE;
  *reinterpret_cast<HWND*>(found) = window;
  return FALSE;
}

// The timer is killed before acting, so the action runs once only even if the modal loop
// dispatches more ticks.
void CALLBACK Act(HWND, UINT, UINT_PTR timer, DWORD) {
  HWND dialog = nullptr;
  EnumThreadWindows(GetCurrentThreadId(), &FindDialog, reinterpret_cast<LPARAM>(&dialog));
  if (dialog == nullptr) return;  // not up yet
  KillTimer(nullptr, timer);
  person(dialog);
}

std::optional<std::string> AskWhile(std::function<void(HWND dialog)> act) {
  person = std::move(act);
  SetTimer(nullptr, 0, 10, &Act);
  return RunInputDialog(nullptr, "Song's new title:", "jelt · tags", "Old Title");
}

std::wstring TextOf(HWND window) {
  wchar_t text[64] = {};
  GetWindowTextW(window, text, 64);
  return text;
}

TEST(InputDialog, ShowsThePromptAndTheDefaultAndGivesWhatWasTyped) {
  std::wstring title, prompt, shown;
  DWORD selection = 0;
  const auto answer = AskWhile([&](HWND dialog) {
    title = TextOf(dialog);
    prompt = TextOf(GetDlgItem(dialog, kInputPromptId));
    const HWND text = GetDlgItem(dialog, kInputTextId);
    shown = TextOf(text);
    selection = static_cast<DWORD>(SendMessageW(text, EM_GETSEL, 0, 0));
    SetWindowTextW(text, Widen("Little Star ♪ 日本")->c_str());
    PostMessageW(dialog, WM_COMMAND, IDOK, 0);
  });
  EXPECT_EQ(Narrow(title), "jelt · tags");
  EXPECT_EQ(Narrow(prompt), "Song's new title:");
  EXPECT_EQ(Narrow(shown), "Old Title");
  // EM_GETSEL packs the selection's start into the low word and its end into the high word; 0 to 9
  // spans all of "Old Title".
  EXPECT_EQ(LOWORD(selection), 0) << "the default text is selected, to be typed over";
  EXPECT_EQ(HIWORD(selection), 9);
  EXPECT_EQ(answer, "Little Star ♪ 日本");
}

TEST(InputDialog, CancelledGivesNothingAndAnEmptyAnswerIsOne) {
  EXPECT_EQ(AskWhile([](HWND dialog) { PostMessageW(dialog, WM_COMMAND, IDCANCEL, 0); }),
            std::nullopt);
  EXPECT_EQ(AskWhile([](HWND dialog) { PostMessageW(dialog, WM_CLOSE, 0, 0); }), std::nullopt);
  EXPECT_EQ(AskWhile([](HWND dialog) {
              SetDlgItemTextW(dialog, kInputTextId, L"");
              PostMessageW(dialog, WM_COMMAND, IDOK, 0);
            }),
            "");
}

}  // namespace
}  // namespace jelt::win32
