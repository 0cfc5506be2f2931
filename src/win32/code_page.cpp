/*
 * Checks that the process runs in the program's code page, and otherwise shows the member why in a
 * message box made of wide text, so that the text arrives intact.
 */
#include "win32/code_page.h"

#include <windows.h>

#include "win32/wide_text.h"

namespace jelt::win32 {

unsigned ProcessCodePage() {
  return GetACP();
}

std::optional<std::string> CodePageRefusal(unsigned code_page) {
  // Any other number, including zero, gets the refusal.
  if (code_page == kProgramCodePage) return std::nullopt;
  return "This program speaks to the chat client in Windows' Western European code page "
         "(1252), but Windows runs it in code page " +
         std::to_string(code_page) +
         ", in which its text would change on the way. Choose a Western European language "
         "for programs that do not use Unicode (Region settings, Administrative), restart "
         "Windows, and start the program again.";
}

bool RequireProgramCodePage(std::string_view caption) {
  const std::optional<std::string> refusal = CodePageRefusal(ProcessCodePage());
  if (!refusal) return true;
  // A refusal or caption that fails to widen shows as empty, and the box still appears.
  const std::wstring text = Widen(*refusal).value_or(L"");
  const std::wstring title = Widen(caption).value_or(L"");
  MessageBoxW(nullptr, text.c_str(), title.c_str(), MB_OK | MB_ICONERROR | MB_SETFOREGROUND);
  return false;
}

}  // namespace jelt::win32
