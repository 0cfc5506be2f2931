// Windows' own profile functions as the oracle of the program's INI code: on every case of
// the settings file, both give what the case says, the program's code through the Files
// port on this very disk.
// This file leaves <windows.h> out: its macros GetProfileString and WriteProfileString
// would rename the program's functions of those names.
//
// Under Wine the oracle is Wine's own profile code, which differs from Windows' in a few
// places. Those cases list Wine's answer here, with the reason, and hold Wine to it, so
// that a change in either is seen; on Windows every case holds as it stands.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>

#include "contracts/ini_cases.h"
#include "platform/ini_file.h"
#include "support/temp_dir.h"
#include "under_wine.h"
#include "win32/private_profile.h"
#include "win32/win32_files.h"

namespace jelt::win32 {
namespace {

// What Wine 8 reads where Windows reads what the case says.
const std::map<std::string, std::string> kWineReads = {
    // Wine matches names without regard to the case of A-Z only.
    {"Latin-1 letters match without case", std::string(test::kMissingValue)},
    // Wine takes a line without "=" for a key without a value, and stops at it; Windows
    // passes over such a line, as Wine's own tests of Windows show.
    {"line without =", std::string(test::kMissingValue)},
};

// What Wine 8 writes where Windows writes what the case says. Wine reads the whole file
// and writes every line anew from what it read: padding, blank lines and LF line ends go,
// where Windows changes the one line and keeps the others' bytes.
const std::map<std::string, std::string> kWineWrites = {
    {"rewritten line loses its padding, others keep their bytes", "[S]\r\nKey=new\r\nz=9\r\n"},
    {"new key after the section's last key", "[A]\r\nx=1\r\n; note\r\nZ=v\r\n[B]\r\ny=2\r\n"},
    {"new key under a heading with no keys", "[A]\r\nZ=v\r\n[B]\r\n"},
    {"new section after a blank last line", "[A]\r\nx=1\r\n[B]\r\nZ=v\r\n"},
    {"new section after a last line without break", "[A]\r\nx=1\r\n[B]\r\nZ=v\r\n"},
    // Wine trims the names it writes at their start only.
    {"names written trimmed", "[B ]\r\nZ =v\r\n"},
    // The one case where the program parts from the platform on purpose: Windows writes a
    // value's line breaks as they are, and what follows a break reads back as lines of
    // their own; the program writes one line.
    {"each line break in the value becomes a space", "[B]\r\nZ=a\r\nb\nc\rd\r\n\r\n\r\n"},
};

std::string Expected(const std::map<std::string, std::string>& wine, const std::string& what,
                     const std::string& expected) {
  static const bool under_wine = test::UnderWine();
  const auto differs = wine.find(what);
  return under_wine && differs != wine.end() ? differs->second : expected;
}

TEST(ProfileOracle, ReadsAsWindowsReads) {
  const test::TempDir dir;
  Win32Files disk;
  int n = 0;
  for (const test::IniReadCase& c : test::IniReadCases()) {
    // A file of its own for each case: Windows keeps the files it has read in memory for a
    // while and would not always see one rewritten under the same name.
    const std::string name = "read" + std::to_string(++n) + ".ini";
    const std::string path = dir / name;
    if (c.file) dir.Write(name, *c.file);
    EXPECT_EQ(PrivateProfileValue(path, c.section, c.key, c.default_value, c.buffer),
              Expected(kWineReads, c.what, c.expected))
        << "Windows: " << c.what;
    EXPECT_EQ(platform::GetProfileString(disk, path, c.section, c.key, c.default_value, c.buffer),
              c.expected)
        << "program: " << c.what;
  }
}

TEST(ProfileOracle, WritesAsWindowsWrites) {
  const test::TempDir dir;
  Win32Files disk;
  int n = 0;
  for (const test::IniWriteCase& c : test::IniWriteCases()) {
    const std::string name = std::to_string(++n) + ".ini";
    const std::string windows_path = dir / ("windows" + name);
    const std::string program_path = dir / ("program" + name);
    if (!c.before.empty()) {
      dir.Write("windows" + name, c.before);
      dir.Write("program" + name, c.before);
    }
    EXPECT_TRUE(SetPrivateProfileValue(windows_path, c.section, c.key, c.value)) << c.what;
    EXPECT_TRUE(platform::WriteProfileString(disk, program_path, c.section, c.key, c.value))
        << c.what;
    EXPECT_EQ(test::TempDir::Read(windows_path), Expected(kWineWrites, c.what, c.after))
        << "Windows: " << c.what;
    EXPECT_EQ(test::TempDir::Read(program_path), c.after) << "program: " << c.what;
  }
}

}  // namespace
}  // namespace jelt::win32
