// The program writes its text to the chat client, the settings file and the songs' tags
// in Windows-1252, through Windows' narrow ("A") functions, which read and write the
// process's code page. Under any other code page the decorations' characters ("‹", "·",
// "›", "³", "²") and every accented letter would change on the way, so the program does not
// start there: it says why and ends, rather than send the room text it did not mean.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace jelt::win32 {

inline constexpr unsigned kProgramCodePage = 1252;
// How the program ends when it refuses the code page.
inline constexpr int kWrongCodePageExit = 3;

// The process's code page, the one the narrow functions use (GetACP).
unsigned ProcessCodePage();

// Nothing for the program's code page; for any other, the text that tells the member why
// the program does not start and what to change.
std::optional<std::string> CodePageRefusal(unsigned code_page);

// True when the process's code page is the program's. Otherwise it shows the refusal in a
// message box with the caption, which returns when the member closes it, and gives false:
// WinMain calls this first and then ends with kWrongCodePageExit. The box speaks through
// the wide functions, so that its text arrives whatever the code page.
bool RequireProgramCodePage(std::string_view caption);

}  // namespace jelt::win32
