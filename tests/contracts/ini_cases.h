// The settings file's cases, as tables: what a read of a key gives and what a write makes
// of a file. The program's own INI code is held to them on every platform, and Windows'
// own profile functions (GetPrivateProfileStringA, WritePrivateProfileStringA) are held to
// them under Wine, so that the program's code and Windows' agree on every case.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace jelt::test {

// Passed as the default of every read that sets no other, so a read that finds no key gives back
// exactly this text, and cases expect it to mean "not found".
inline constexpr std::string_view kMissingValue = "<missing>";
// Enough room for every value in the tables, so only the cases that pass their own buffer test
// cutting.
inline constexpr std::size_t kRoomyBuffer = 1000;

// One read: the file is put in place, the key is looked up in the section, and the text given back
// must equal expected.
struct IniReadCase {
  const char* what;
  // No file and an empty file are separate cases: nullopt makes no file at all, while "" makes a
  // file of zero bytes.
  std::optional<std::string> file;  // none: no file at all
  std::string section;
  std::string key;
  std::string expected;
  // Counts room for the terminating null, so at most buffer - 1 characters come back: with 7,
  // "abcdef" fits whole; with 4 it gives "abc"; with 1 it gives nothing.
  std::size_t buffer = kRoomyBuffer;
  // Given back when the key is not found, with its trailing blanks dropped and cut like a value:
  // "def  " gives "def", and "default" with a buffer of 4 gives "def".
  std::string default_value = std::string(kMissingValue);
};

// Builds the tables anew on each call, since their strings are made at run time.
inline std::vector<IniReadCase> IniReadCases() {
  const std::string missing(kMissingValue);
  // With a buffer of 750, the value of 749 characters exactly fills it (749 plus the null), and
  // the one two characters longer is cut back to the same 749.
  const std::string x749(749, 'x');
  const std::string long_file = "[S]\r\nexact=" + x749 + "\r\nlonger=" + x749 + "yz\r\n";
  return {
      {"value trimmed", "[S]\r\nk=  v w \t\r\n", "S", "k", "v w"},
      {"spaces around = and indented lines", "  [S]  \r\n  k  =  v\r\n", "S", "k", "v"},
      {"names asked for are trimmed", "[S]\r\nk=v\r\n", " S ", " k\t", "v"},
      {"spaces inside names", "[My Music]\r\nthe key = v\r\n", "My Music", "the key", "v"},
      {"names match without case", "[sEcTiOn]\r\nKeY=v\r\n", "Section", "kEy", "v"},
      {"Latin-1 letters match without case", "[\xC9T\xC9]\r\n\xC4=v\r\n", "\xE9t\xE9", "\xE4", "v"},
      {"double quotes dropped", "[S]\r\nk=\"  v  \"\r\n", "S", "k", "  v  "},
      {"single quotes dropped", "[S]\r\nk='v'\r\n", "S", "k", "v"},
      {"unlike quotes kept", "[S]\r\nk=\"v'\r\n", "S", "k", "\"v'"},
      {"a lone quote kept", "[S]\r\nk=\"\r\n", "S", "k", "\""},
      {"two quotes give empty", "[S]\r\nk=''\r\n", "S", "k", ""},
      {"empty value is found", "[S]\r\nk=\r\n", "S", "k", ""},
      {"first of two equal keys", "[S]\r\nk=1\r\nK=2\r\n", "S", "k", "1"},
      {"comment at line start", "[S]\r\n;k=1\r\n  ;k=2\r\nk=3\r\n", "S", "k", "3"},
      {"semicolon inside a value", "[S]\r\nk=a ; b\r\n", "S", "k", "a ; b"},
      {"semicolon inside a key", "[S]\r\nk;=1\r\n", "S", "k;", "1"},
      {"= in the value", "[S]\r\nk=a=b\r\n", "S", "k", "a=b"},
      {"CR line ends", "[S]\rk=1\r[T]\rk=2\r", "T", "k", "2"},
      {"LF line ends", "[S]\nk=1\n[T]\nk=2\n", "S", "k", "1"},
      {"mixed ends, no final break", "[S]\r\nj=0\rk=1\nl=2", "S", "l", "2"},
      {"section name to the last ]", "[a]b]\r\nk=1\r\n", "a]b", "k", "1"},
      {"key in another section", "[S]\r\n[T]\r\nk=1\r\n", "S", "k", missing},
      {"key before any section", "k=1\r\n[S]\r\n", "S", "k", missing},
      {"only the first section of a name", "[S]\r\na=1\r\n[s]\r\nb=2\r\n", "S", "b", missing},
      {"line without =", "[S]\r\nk\r\nk=1\r\n", "S", "k", "1"},
      {"missing section", "[S]\r\nk=1\r\n", "T", "k", missing},
      {"heading without ]", "[S\r\nk=1\r\n", "S", "k", missing},
      {"missing file", std::nullopt, "S", "k", missing},
      {"empty file", "", "S", "k", missing},
      {"default loses trailing blanks", "[S]\r\n", "S", "k", "def", kRoomyBuffer, "def  "},
      {"value fits the buffer", "[S]\r\nk=abcdef\r\n", "S", "k", "abcdef", 7},
      {"value cut to the buffer", "[S]\r\nk=abcdef\r\n", "S", "k", "abc", 4},
      {"quoted value cut to the buffer", "[S]\r\nq=\"abcdef\"\r\n", "S", "q", "abc", 4},
      {"a buffer of one holds nothing", "[S]\r\nk=abcdef\r\n", "S", "k", "", 1},
      {"default cut to the buffer", "[S]\r\n", "S", "k", "def", 4, "default"},
      {"749 characters fill the settings buffer", long_file, "S", "exact", x749, 750},
      {"a longer value is cut to 749", long_file, "S", "longer", x749, 750},
  };
}

// One write: the file holds before, the key in the section is set to value, and the whole file
// must then equal after byte for byte.
struct IniWriteCase {
  const char* what;
  // An empty before makes no file, so a write to an existing empty file is not among these cases.
  std::string before;  // empty: no file
  std::string section;
  std::string key;
  std::string value;
  // Lines the write makes end in "\r\n"; lines it leaves keep their own endings, so one file may
  // mix them, as in "[S]\nKey=new\r\nz = 9\n".
  std::string after;
};

// Each case gives what one write makes of a file, from a new file to keys and sections added after
// the last one of their kind.
inline std::vector<IniWriteCase> IniWriteCases() {
  return {
      {"new file", "", "B", "Z", "v", "[B]\r\nZ=v\r\n"},
      {"existing key keeps its spelling, in place", "[Dir]\r\nDir1=old\r\nx=1\r\n", "dir", "DIR1",
       "new", "[Dir]\r\nDir1=new\r\nx=1\r\n"},
      {"rewritten line loses its padding, others keep their bytes", "[S]\n  Key = old  \nz = 9\n",
       "S", "KEY", "new", "[S]\nKey=new\r\nz = 9\n"},
      {"first of two equal keys replaced", "[A]\r\nk=1\r\nk=2\r\n", "A", "K", "v",
       "[A]\r\nk=v\r\nk=2\r\n"},
      {"new key after the section's last key", "[A]\r\nx=1\r\n; note\r\n\r\n[B]\r\ny=2\r\n", "A",
       "Z", "v", "[A]\r\nx=1\r\nZ=v\r\n; note\r\n\r\n[B]\r\ny=2\r\n"},
      {"new key under a heading with no keys", "[A]\r\n\r\n[B]\r\n", "a", "Z", "v",
       "[A]\r\nZ=v\r\n\r\n[B]\r\n"},
      {"new key after a last line without break", "[A]\r\nx=1", "A", "Z", "v",
       "[A]\r\nx=1\r\nZ=v\r\n"},
      {"new key in the first of two sections", "[A]\r\nx=1\r\n[A]\r\ny=2\r\n", "A", "Z", "v",
       "[A]\r\nx=1\r\nZ=v\r\n[A]\r\ny=2\r\n"},
      {"new section at the end", "[A]\r\nx=1\r\n", "B", "Z", "v", "[A]\r\nx=1\r\n[B]\r\nZ=v\r\n"},
      {"new section after a blank last line", "[A]\r\nx=1\r\n\r\n", "B", "Z", "v",
       "[A]\r\nx=1\r\n\r\n[B]\r\nZ=v\r\n"},
      {"new section after a last line without break", "[A]\nx=1", "B", "Z", "v",
       "[A]\nx=1\r\n[B]\r\nZ=v\r\n"},
      {"names written trimmed", "", " B ", " Z ", "v", "[B]\r\nZ=v\r\n"},
      {"spaces inside names kept", "", "My Music", "the key", "v", "[My Music]\r\nthe key=v\r\n"},
      {"leading blanks of the value dropped, trailing kept", "", "B", "Z", " \t v ",
       "[B]\r\nZ=v \r\n"},
      {"each line break in the value becomes a space", "", "B", "Z", "a\r\nb\nc\rd\r\n\r\n",
       "[B]\r\nZ=a b c d  \r\n"},
      {"a value of line breaks alone is empty", "[B]\r\nZ=old\r\n", "B", "Z", "\r\n\n",
       "[B]\r\nZ=\r\n"},
      {"a long value is written whole", "", "B", "Z", std::string(1000, 'v'),
       "[B]\r\nZ=" + std::string(1000, 'v') + "\r\n"},
      {"bytes above 127 kept", "", "S", "\xC4", "\x8B\xB7\x9B\xB3\xB2",
       "[S]\r\n\xC4=\x8B\xB7\x9B\xB3\xB2\r\n"},
  };
}

}  // namespace jelt::test
