#include "ui/visible_text.h"

#include <gtest/gtest.h>

#include <string>

namespace jelt::ui {
namespace {

TEST(VisibleText, EscapesWhatWouldBreakOrHideALineAndKeepsTheRest) {
  const struct {
    std::string text;
    std::string shown;
  } kCases[] = {
      {"Bob:\thi ‹·› ³² <b>x</b>", "Bob:\thi ‹·› ³² <b>x</b>"},
      {"hi\rJoe Bloggs:\tend", "hi\\rJoe Bloggs:\tend"},
      {"one\r\ntwo\n", "one\\r\\ntwo\\n"},
      {std::string("hi\0there", 8), "hi\\0there"},
      {"\x1b[2J\x01\x1f\x7f", "\\x1B[2J\\x01\\x1F\x7f"},
      // A backslash is escaped too, so that typed escapes never read as control characters.
      {"a\\nb C:\\music", "a\\\\nb C:\\\\music"},
  };
  for (const auto& c : kCases) {
    EXPECT_EQ(VisibleText(c.text), c.shown) << c.shown;
  }
}

}  // namespace
}  // namespace jelt::ui
