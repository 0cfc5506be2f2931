/*
 * Checks Win32Process against the running test executable. ProgramDirectory is the executable's
 * folder, with no trailing backslash, and End calls the host's callback before throwing
 * ProgramEnded.
 */
#include "win32/win32_process.h"

#include <gtest/gtest.h>
#include <windows.h>

#include "win32/wide_text.h"

namespace jelt::win32 {
namespace {

TEST(Win32Process, KnowsItsFolderAndThatItWasNotStartedMinimised) {
  Win32Process process;
  wchar_t path[MAX_PATH] = {};
  GetModuleFileNameW(nullptr, path, MAX_PATH);
  const std::string executable = Narrow(path);
  const std::string folder = process.ProgramDirectory();
  ASSERT_FALSE(folder.empty());
  EXPECT_NE(folder.back(), '\\');
  // rfind at 0 is a prefix test; the find after it shows that no further backslash follows, so the
  // executable lies directly in the folder.
  EXPECT_EQ(executable.rfind(folder + "\\", 0), 0U) << executable;
  EXPECT_EQ(executable.find('\\', folder.size() + 1), std::string::npos);
  EXPECT_FALSE(process.StartedMinimised());
}

TEST(Win32Process, TellsItsHostBeforeItUnwinds) {
  bool told = false;
  Win32Process process([&] { told = true; });
  EXPECT_THROW(process.End(), platform::ProgramEnded);
  EXPECT_TRUE(told);
}

}  // namespace
}  // namespace jelt::win32
