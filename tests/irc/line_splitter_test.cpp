/*
 * Tests SplitText, which cuts text carrying IRC formatting codes into pieces of at most a byte
 * limit, and PayloadBytes, which sizes the text that fits a relayed message. Cases are written
 * with Marked, so [b] and [c4,12] stand for the control codes. The checks cover where cuts fall,
 * how formatting carries into the next piece, that only spaces at cuts are lost, a minimum piece
 * size, and the room left for the source prefix the server adds.
 */
#include "irc/line_splitter.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "irc/formatting.h"
#include "irc/marked_text.h"
#include "platform/text.h"

namespace jelt::irc {
namespace {

using Pieces = std::vector<std::string>;

std::string Repeat(std::string_view text, int times) {
  std::string out;
  for (int i = 0; i < times; ++i)
    out += text;
  return out;
}

TEST(SplitText, CutsAtTheLastSpaceThatFitsAndElseInsideAWord) {
  const std::string a60 = Repeat("a", 60);
  // For example, 50 a's, a space and 20 b's make 71 bytes; the last space that fits is at 50, so
  // the pieces are 50 a's and 20 b's, and the space is dropped. Text made only of codes or spaces
  // gives no pieces.
  const struct {
    std::string text;
    Pieces pieces;
  } cases[] = {
      {"short line", {"short line"}},
      {Repeat("a", 50) + " " + Repeat("b", 20), {Repeat("a", 50), Repeat("b", 20)}},
      {"aa " + Repeat("b", 40) + " " + Repeat("c", 30), {"aa " + Repeat("b", 40), Repeat("c", 30)}},
      {a60 + "   " + Repeat("b", 10), {a60, Repeat("b", 10)}},
      {Repeat("x", 150), {Repeat("x", 64), Repeat("x", 64), Repeat("x", 22)}},
      // A character is never cut: 32 two-byte ones fill 64 bytes, 21 three-byte ones 63.
      {Repeat("é", 40), {Repeat("é", 32), Repeat("é", 8)}},
      {Repeat("€", 30), {Repeat("€", 21), Repeat("€", 9)}},
      // Nor is a code: this one would end past the limit, so the piece ends before it.
      {Repeat("a", 62) + Marked("[c12,05]bcd"), {Repeat("a", 62), Marked("[c12,05]bcd")}},
      {"", {}},
      {Marked("[b][c4][o]"), {}},
      {"   ", {}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(SplitText(c.text, 64), c.pieces) << c.text;
  }
}

TEST(SplitText, CarriesTheFormattingOverToTheNextPiece) {
  const struct {
    std::string text;
    Pieces pieces;
  } cases[] = {
      {Marked("[b]") + Repeat("a", 70),
       {Marked("[b]") + Repeat("a", 63), Marked("[b]") + Repeat("a", 7)}},
      // A colour of one digit goes on in two, lest a digit of the text join it.
      {Marked("[c4]") + Repeat("a", 70),
       {Marked("[c4]") + Repeat("a", 62), Marked("[c04]") + Repeat("a", 8)}},
      {Marked("[c4,12][i][u]") + Repeat("a", 70),
       {Marked("[c4,12][i][u]") + Repeat("a", 57), Marked("[c04,12][i][u]") + Repeat("a", 13)}},
      // A comma after a colour would read as its background.
      {Marked("[c04]") + Repeat("a", 61) + ",5",
       {Marked("[c04]") + Repeat("a", 61), Marked("[c04][b][b],5")}},
      // Codes just before a cut go with the formatting they start, to the next piece.
      {Marked("[b]") + Repeat("a", 40) + Marked("[b] ") + Repeat("c", 40),
       {Marked("[b]") + Repeat("a", 40), Repeat("c", 40)}},
      {Repeat("a", 40) + Marked(" [i]") + Repeat("c", 40),
       {Repeat("a", 40), Marked("[i]") + Repeat("c", 40)}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(SplitText(c.text, 64), c.pieces) << c.text;
  }
}

// NextChar advances at by one character; a result of U+FFFD is taken to mean bytes that are not
// UTF-8.
bool IsUtf8(std::string_view text) {
  for (std::size_t at = 0; at < text.size();) {
    if (platform::NextChar(text, at) == 0xFFFD) return false;
  }
  return true;
}

// Removing every space lets the comparison ignore the spaces dropped at cuts.
std::string WithoutSpaces(std::string text) {
  std::erase(text, ' ');
  return text;
}

TEST(SplitText, LosesAndRepeatsNothingButTheSpacesAtTheCuts) {
  const std::string words = Marked("the quick brown fox [b]jumps over[b] the [c4,5]lazy dog ");
  // Every piece must fit its limit and be valid UTF-8. Joined, the pieces' visible text must equal
  // the source's visible text, apart from spaces. The 1000-x word forces cuts inside a word at a
  // limit of 90.
  const struct {
    std::string text;
    std::size_t max_bytes;
  } cases[] = {
      {Repeat(words, 20), 64},
      {Repeat(words, 20), 100},
      {Repeat(words, 20), 400},
      {Repeat("née € ", 100), 64},
      {Repeat("\x1f"
              "u\x1f"
              "v ",
              200),
       70},
      {Repeat("x", 1000) + " " + Repeat("y", 3), 90},
  };
  for (const auto& c : cases) {
    const Pieces pieces = SplitText(c.text, c.max_bytes);
    std::string visible;
    for (const std::string& piece : pieces) {
      EXPECT_LE(piece.size(), c.max_bytes);
      EXPECT_TRUE(IsUtf8(piece)) << piece;
      visible += StripFormatting(piece);
    }
    EXPECT_EQ(WithoutSpaces(visible), WithoutSpaces(StripFormatting(c.text)));
  }
}

TEST(SplitText, NeverMakesPiecesSmallerThanTheLeastLine) {
  // Even with a limit of 1, pieces are cut at 64 bytes, so 100 z's become 64 and 36.
  EXPECT_EQ(SplitText(Repeat("z", 100), 1), (Pieces{Repeat("z", 64), Repeat("z", 36)}));
}

TEST(PayloadBytes, LeavesRoomForTheSourceTheServerPutsInFront) {
  const Source known{"joe", "~joe", "127.0.0.1"};
  const std::size_t bytes = PayloadBytes(known, "PRIVMSG", "#room");
  const std::string relayed =
      ":joe!~joe@127.0.0.1 PRIVMSG #room :" + std::string(bytes, 'x') + "\r\n";
  EXPECT_EQ(relayed.size(), kMaxLineBytes);

  // A user and host not known count as the longest.
  EXPECT_EQ(PayloadBytes({"JoeBloggs", "", ""}, "PRIVMSG", "#room"),
            kMaxLineBytes -
                (1 + 9 + 1 + kAssumedUserBytes + 1 + kAssumedHostBytes + 1 + 7 + 1 + 5 + 2 + 2));
  // A 600-byte target leaves no room, and the result is 0 rather than a wrapped-around size.
  EXPECT_EQ(PayloadBytes(known, "PRIVMSG", std::string(600, '#')), 0u);
}

}  // namespace
}  // namespace jelt::irc
