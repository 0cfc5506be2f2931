#include "win32/code_page.h"

#include <gtest/gtest.h>
#include <windows.h>

#include <cstdlib>
#include <string>

#include "win32/wide_text.h"

namespace jelt::win32 {
namespace {

TEST(CodePage, RefusesEveryCodePageButWindows1252) {
  EXPECT_EQ(CodePageRefusal(1252), std::nullopt);
  // Central European, Turkish, Cyrillic, the console's and UTF-8.
  for (const unsigned code_page : {1250u, 1254u, 1251u, 437u, 65001u}) {
    const std::optional<std::string> refusal = CodePageRefusal(code_page);
    ASSERT_TRUE(refusal.has_value()) << code_page;
    EXPECT_NE(refusal->find("code page " + std::to_string(code_page) + ","), std::string::npos)
        << *refusal;
    EXPECT_NE(refusal->find("(1252)"), std::string::npos) << *refusal;
  }
}

// What the message box showed, read while it was open and before it was closed.
struct ShownBox {
  bool shown = false;
  std::string caption;
  std::string text;
};
ShownBox shown_box;

BOOL CALLBACK ReadStatic(HWND child, LPARAM) {
  wchar_t class_name[16] = {};
  GetClassNameW(child, class_name, 16);
  if (std::wstring_view(class_name) != L"Static") return TRUE;
  wchar_t text[1024] = {};
  GetWindowTextW(child, text, 1024);
  const std::string narrow = Narrow(text);
  if (narrow.size() > shown_box.text.size()) shown_box.text = narrow;
  return TRUE;
}

BOOL CALLBACK CloseBox(HWND window, LPARAM) {
  wchar_t class_name[16] = {};
  GetClassNameW(window, class_name, 16);
  if (std::wstring_view(class_name) != L"#32770") return TRUE;
  wchar_t caption[256] = {};
  GetWindowTextW(window, caption, 256);
  shown_box.shown = true;
  shown_box.caption = Narrow(caption);
  EnumChildWindows(window, ReadStatic, 0);
  SendMessageW(window, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED),
               reinterpret_cast<LPARAM>(GetDlgItem(window, IDOK)));
  return FALSE;
}

void CALLBACK CloseAnyBox(HWND, UINT, UINT_PTR, DWORD) {
  EnumThreadWindows(GetCurrentThreadId(), CloseBox, 0);
}

// The run under a locale of another code page names it; any other run holds the process
// to whatever code page it has.
TEST(CodePage, StartsOnlyInWindows1252AndSaysWhyNot) {
  if (const char* expected = std::getenv("JELT_EXPECTED_CODE_PAGE")) {
    ASSERT_EQ(ProcessCodePage(), std::stoul(expected));
  }
  shown_box = {};
  const UINT_PTR timer = SetTimer(nullptr, 0, 20, CloseAnyBox);
  const bool started = RequireProgramCodePage("jelt mp³·²");
  KillTimer(nullptr, timer);
  const std::optional<std::string> refusal = CodePageRefusal(ProcessCodePage());
  EXPECT_EQ(started, !refusal.has_value());
  EXPECT_EQ(shown_box.shown, refusal.has_value());
  if (refusal) {
    EXPECT_EQ(shown_box.caption, "jelt mp³·²");
    EXPECT_EQ(shown_box.text, *refusal);
  }
}

}  // namespace
}  // namespace jelt::win32
