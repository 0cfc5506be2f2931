/*
 * Checks LineFramer, which turns bytes pushed in arbitrary chunks into lines. A line ends at CR or
 * LF, and empty lines are skipped. A line longer than the framer's limit is dropped up to its end
 * and counted. Frame feeds every chunk to one framer, so a partial line carries over between Push
 * calls.
 */
#include "irc/line_framer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace jelt::irc {
namespace {

using Lines = std::vector<std::string>;

// The lines that come of the chunks pushed one after the other.
Lines Frame(const std::vector<std::string>& chunks, std::size_t max_line_bytes = 10) {
  // Frame's default limit is 10 bytes, which the overlong cases are sized around.
  LineFramer framer(max_line_bytes);
  Lines lines;
  for (const std::string& chunk : chunks)
    framer.Push(chunk, lines);
  return lines;
}

TEST(LineFramer, EndsALineAtCrOrLfAndSkipsEmptyOnes) {
  // An unterminated tail such as "thr" yields no line. CR LF counts as one end because the empty
  // line between CR and LF is skipped. A NUL inside a line is an ordinary byte.
  const struct {
    std::vector<std::string> chunks;
    Lines lines;
  } cases[] = {
      {{"one\r\ntwo\r\n"}, {"one", "two"}},
      {{"one\ntwo\rthree\r\n\r\n\n"}, {"one", "two", "three"}},
      {{"o", "ne\r", "\ntw", "o\r\nthr"}, {"one", "two"}},
      {{"\r\n\r\n"}, {}},
      {{std::string("a\0b\r\n", 5)}, {std::string("a\0b", 3)}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Frame(c.chunks), c.lines) << c.chunks.front();
  }
}

TEST(LineFramer, DropsALineLongerThanTheLimitUpToItsEnd) {
  // "0123456789" is exactly 10 bytes and passes. Eleven bytes drop the whole line up to its LF,
  // even when the excess arrives across several chunks.
  const struct {
    std::vector<std::string> chunks;
    Lines lines;
  } cases[] = {
      {{"0123456789\r\n"}, {"0123456789"}},
      {{"0123456789x\r\nnext\r\n"}, {"next"}},
      {{"01234", "56789", "x", "yyyyyyyyyyyyyyyy", "\nnext\n"}, {"next"}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Frame(c.chunks), c.lines) << c.chunks.front();
  }

  // However much comes without an end, no more than the limit is held.
  LineFramer framer(10);
  Lines lines;
  // A thousand 35-byte pushes with no line end never leave more than 10 bytes pending. The whole
  // run counts as one dropped line once "\n" ends it.
  for (int i = 0; i < 1000; ++i) {
    framer.Push("xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx", lines);
    EXPECT_LE(framer.PendingBytes(), 10u);
  }
  framer.Push("\nok\n", lines);
  EXPECT_EQ(lines, Lines{"ok"});
  EXPECT_EQ(framer.DroppedLines(), 1u);
}

}  // namespace
}  // namespace jelt::irc
