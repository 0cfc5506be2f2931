/*
 * Shows a message box with empty text from the other program's process, its caption narrowed for
 * MessageBoxA.
 */
#include "sim/other_program.h"

#include <string>

#include "platform/text.h"

namespace jelt::sim {

void OtherProgram::ShowDialog(std::string_view caption) {
  const std::string narrow = platform::Utf8ToCp1252(caption);
  process_.Run([&] { win32::MessageBoxA(nullptr, "", narrow.c_str(), win32::MB_OK); });
}

}  // namespace jelt::sim
