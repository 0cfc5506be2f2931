// The input box as Windows shows it: a small modal dialog with the prompt, OK and Cancel to
// its right, and a line to type in below, holding the default text selected. Its modal loop
// is Windows' own, so the thread's other windows, timers and posted messages go on meanwhile.
#pragma once

#include <windows.h>

#include <optional>
#include <string>
#include <string_view>

namespace jelt::win32 {

// The dialog's controls, for the code (and the tests) that work it.
inline constexpr int kInputPromptId = 100;
inline constexpr int kInputTextId = 101;

// The text typed (UTF-8) when OK closed the dialog; nothing when it was cancelled or could
// not be shown.
std::optional<std::string> RunInputDialog(HWND owner, std::string_view prompt,
                                          std::string_view title, std::string_view default_text);

}  // namespace jelt::win32
