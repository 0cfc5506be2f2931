// The path rules of every file system, as one table: each case runs one path operation and
// says what Linux's rules give and what Windows' give, so that each implementation is held
// to its own column and the two columns show where the systems part.
//
//   ExpectPathRules(files.Paths(), &PathCase::on_linux);
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "platform/path_rules.h"

namespace jelt::test {

struct PathCase {
  enum Operation { kJoin, kTidy, kParent, kIsRoot, kIsWithin };
  Operation operation;
  std::string_view path;
  // The name joined to the path, or the directory that it may lie within.
  std::string_view other;
  // What the operation gives; "yes" or "no" for a question.
  std::string_view on_linux;
  std::string_view on_windows;
};

// Under Linux's rules a backslash is a character of a name, so a Windows path is one
// relative name there; under Windows' rules "/" separates as "\" does.
inline const std::vector<PathCase>& PathCases() {
  using enum PathCase::Operation;
  static const std::vector<PathCase> cases = {
      {kJoin, "C:\\", "Music", "C:\\/Music", "C:\\\\Music"},
      {kJoin, "C:\\Music", "a.mp3", "C:\\Music/a.mp3", "C:\\Music\\a.mp3"},
      {kJoin, "\\\\server\\share", "a.mp3", "\\\\server\\share/a.mp3", "\\\\server\\share\\a.mp3"},
      {kJoin, "/", "home", "//home", "/\\home"},
      {kJoin, "/home/x", "a.mp3", "/home/x/a.mp3", "/home/x\\a.mp3"},
      {kJoin, "", "a.mp3", "/a.mp3", "\\a.mp3"},

      {kTidy, "C:\\", "", "C:\\", "C:\\"},
      {kTidy, "c:\\Music\\\\", "", "c:\\Music\\\\", "c:\\Music"},
      {kTidy, "C:", "", "C:", "C:"},
      {kTidy, "\\\\server\\share\\\\", "", "\\\\server\\share\\\\", "\\\\server\\share\\"},
      {kTidy, "\\\\server\\share", "", "\\\\server\\share", "\\\\server\\share"},
      {kTidy, "/", "", "/", "/"},
      {kTidy, "/home/x//", "", "/home/x", "/home/x"},
      {kTidy, "", "", "", ""},

      {kParent, "C:\\", "", "", "C:\\"},
      {kParent, "c:\\Music", "", "", "c:\\"},
      {kParent, "C:\\Music\\Rock\\", "", "", "C:\\Music"},
      {kParent, "C:Music", "", "", "C:"},
      {kParent, "\\\\server\\share\\", "", "", "\\\\server\\share\\"},
      {kParent, "\\\\server\\share\\Music", "", "", "\\\\server\\share\\"},
      {kParent, "/", "", "/", "/"},
      {kParent, "/home", "", "/", "/"},
      {kParent, "/home/x", "", "/home", "/home"},
      {kParent, "/home//x/", "", "/home", "/home"},
      {kParent, "music", "", "", ""},

      {kIsRoot, "C:\\", "", "no", "yes"},
      {kIsRoot, "c:/", "", "no", "yes"},
      {kIsRoot, "C:", "", "no", "no"},
      {kIsRoot, "C:\\Music", "", "no", "no"},
      {kIsRoot, "\\\\server\\share", "", "no", "yes"},
      {kIsRoot, "\\\\server\\share\\", "", "no", "yes"},
      {kIsRoot, "\\\\server\\share\\Music", "", "no", "no"},
      {kIsRoot, "/", "", "yes", "yes"},
      {kIsRoot, "/home/x", "", "no", "no"},
      {kIsRoot, "", "", "no", "no"},

      {kIsWithin, "c:\\Music", "C:\\", "no", "yes"},
      {kIsWithin, "C:\\", "c:/", "no", "yes"},
      {kIsWithin, "C:\\Music\\Rock", "c:\\music", "no", "yes"},
      {kIsWithin, "C:\\Ärger", "c:\\ärger", "no", "yes"},
      {kIsWithin, "D:\\Music", "C:\\", "no", "no"},
      {kIsWithin, "C:Music", "C:\\", "no", "no"},
      {kIsWithin, "C:\\Musical", "C:\\Music", "no", "no"},
      {kIsWithin, "\\\\Server\\Share\\Music", "\\\\server\\share\\", "no", "yes"},
      {kIsWithin, "\\\\server\\share", "\\\\server\\share\\", "no", "yes"},
      {kIsWithin, "\\\\server\\other\\Music", "\\\\server\\share", "no", "no"},
      {kIsWithin, "\\\\server\\share\\Music", "C:\\", "no", "no"},
      {kIsWithin, "/home/x", "/", "yes", "yes"},
      {kIsWithin, "/home//x/", "/home/x", "yes", "yes"},
      {kIsWithin, "/home/xy", "/home/x", "no", "no"},
      {kIsWithin, "/Home/x", "/home", "no", "yes"},
      {kIsWithin, "/home", "/home/x", "no", "no"},
      {kIsWithin, "home/x", "/home", "no", "no"},
  };
  return cases;
}

inline std::string Apply(const platform::PathRules& rules, const PathCase& c) {
  const auto answer = [](bool yes) { return std::string(yes ? "yes" : "no"); };
  switch (c.operation) {
    case PathCase::kJoin:
      return rules.JoinPath(c.path, c.other);
    case PathCase::kTidy:
      return rules.TidyDirectory(c.path);
    case PathCase::kParent:
      return rules.ParentDirectory(c.path);
    case PathCase::kIsRoot:
      return answer(rules.IsRoot(c.path));
    case PathCase::kIsWithin:
      return answer(rules.IsWithin(c.path, c.other));
  }
  return "?";
}

inline void ExpectPathRules(const platform::PathRules& rules,
                            std::string_view PathCase::*expected) {
  constexpr const char* kNames[] = {"JoinPath", "TidyDirectory", "ParentDirectory", "IsRoot",
                                    "IsWithin"};
  for (const PathCase& c : PathCases()) {
    EXPECT_EQ(Apply(rules, c), c.*expected)
        << kNames[c.operation] << "(\"" << c.path << "\", \"" << c.other << "\")";
  }
}

}  // namespace jelt::test
