#include "ui/terminal/stderr_capture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace jelt::ui {
namespace {

// What a library writes, read by read, and what is handed on after each read.
struct Reads {
  std::size_t longest_piece;
  std::vector<std::string> pieces;
  std::vector<std::string> handed_on;
};

TEST(TakeWholeLines, HandsOnOnlyWholeLines) {
  const Reads cases[] = {
      {64, {"[out] ", "device busy", "\n"}, {"", "", "[out] device busy\n"}},
      {64, {"one\ntw", "o\nthr"}, {"one\n", "two\n"}},
      {64, {"a\nb\n"}, {"a\nb\n"}},
      // A piece that never ends its line goes on once it outgrows a notice.
      {6, {"12345", "678", "9\n"}, {"", "12345678", "9\n"}},
  };
  for (const Reads& reads : cases) {
    std::string pending;
    std::vector<std::string> handed_on;
    for (const std::string& piece : reads.pieces) {
      pending += piece;
      handed_on.push_back(TakeWholeLines(pending, reads.longest_piece));
    }
    EXPECT_EQ(handed_on, reads.handed_on) << reads.pieces.front();
  }
}

}  // namespace
}  // namespace jelt::ui
