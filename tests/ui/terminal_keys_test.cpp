/*
 * Checks that raw terminal bytes decode into Key values: UTF-8 characters, control keys, escape
 * sequences for cursor and function keys, and SGR mouse reports. A table of byte strings runs
 * through TypedKeys. Two further tests feed a KeyDecoder piece by piece: one shows it holds an
 * unfinished sequence between reads, the other that Flush gives it up as Escape and its bytes.
 */
#include "ui/terminal/terminal_keys.h"

#include <gtest/gtest.h>

#include "ui/typed_keys.h"

namespace jelt::ui {
namespace {

// One row holds the bytes as read from the terminal and every key they must decode to, in order.
struct KeysCase {
  const char* bytes;
  std::vector<Key> keys;
};

class KeyDecoderTest : public testing::TestWithParam<KeysCase> {};

TEST_P(KeyDecoderTest, DecodesTheBytes) {
  // PrintToString shows the escape and non-printing bytes readably when a row fails.
  EXPECT_EQ(TypedKeys(GetParam().bytes), GetParam().keys)
      << testing::PrintToString(GetParam().bytes);
}

// Several spellings map to one key: "\x1b[H", "\x1b[1~" and "\x1bOH" all give Home, and
// "\x1b[1;5D" gives plain Left. Code 18 still gives a right press. Paste markers, unknown
// sequences and malformed mouse reports vanish without taking the characters after them.
INSTANTIATE_TEST_SUITE_P(
    Cases, KeyDecoderTest,
    testing::Values(
        KeysCase{"a ~", {CharKey('a'), CharKey(' '), CharKey('~')}},
        KeysCase{"\xc3\xa9\xe2\x80\xb9\xf0\x9f\x8e\xb5",
                 {CharKey(U'é'), CharKey(U'‹'), CharKey(U'🎵')}},
        KeysCase{"\r\n\t\x7f\x08",
                 {PlainKey(KeyCode::kEnter), PlainKey(KeyCode::kEnter), PlainKey(KeyCode::kTab),
                  PlainKey(KeyCode::kBackspace), PlainKey(KeyCode::kBackspace)}},
        KeysCase{"\x01\x03\x04\x1a",
                 {ControlKey('a'), ControlKey('c'), ControlKey('d'), ControlKey('z')}},
        KeysCase{"\x1b[A\x1b[B\x1b[C\x1b[D\x1bOA\x1b[1;5D",
                 {PlainKey(KeyCode::kUp), PlainKey(KeyCode::kDown), PlainKey(KeyCode::kRight),
                  PlainKey(KeyCode::kLeft), PlainKey(KeyCode::kUp), PlainKey(KeyCode::kLeft)}},
        KeysCase{"\x1b[H\x1b[F\x1b[1~\x1b[4~\x1bOH\x1b[3~\x1b[5~\x1b[6~",
                 {PlainKey(KeyCode::kHome), PlainKey(KeyCode::kEnd), PlainKey(KeyCode::kHome),
                  PlainKey(KeyCode::kEnd), PlainKey(KeyCode::kHome), PlainKey(KeyCode::kDelete),
                  PlainKey(KeyCode::kPageUp), PlainKey(KeyCode::kPageDown)}},
        KeysCase{"\x1bOP\x1b[[B\x1b[15~\x1b[17~\x1b[21~\x1b[24~",
                 {FunctionKey(1), FunctionKey(2), FunctionKey(5), FunctionKey(6), FunctionKey(10),
                  FunctionKey(12)}},
        // A lone Escape, an Escape before a key, and sequences that mean nothing here.
        KeysCase{"\x1b", {PlainKey(KeyCode::kEscape)}},
        KeysCase{"\x1bx", {PlainKey(KeyCode::kEscape), CharKey('x')}},
        KeysCase{"\x1b[200~hi\x1b[201~\x1b[99~\x00", {CharKey('h'), CharKey('i')}},
        // The mouse in SGR form: presses of each button (with Shift, Alt or Ctrl held too), a
        // release, the wheel; moves with a button held and broken reports mean nothing.
        KeysCase{
            "\x1b[<0;5;3M\x1b[<0;5;3m\x1b[<2;80;24M\x1b[<1;1;1M\x1b[<18;7;2M",
            {MouseKey(MouseAction::kLeftPress, 5, 3), MouseKey(MouseAction::kRelease, 5, 3),
             MouseKey(MouseAction::kRightPress, 80, 24), MouseKey(MouseAction::kMiddlePress, 1, 1),
             MouseKey(MouseAction::kRightPress, 7, 2)}},
        KeysCase{"\x1b[<64;10;4M\x1b[<65;10;4M\x1b[<32;3;3M\x1b[<0;0;3M\x1b[<0;3Mx\x1b[<0;2;2X",
                 {MouseKey(MouseAction::kWheelUp, 10, 4), MouseKey(MouseAction::kWheelDown, 10, 4),
                  CharKey('x')}},
        // Broken UTF-8 and the C1 controls are dropped; what follows survives.
        KeysCase{"\xff\xc3x\x80y\xc2\x9bz", {CharKey('x'), CharKey('y'), CharKey('z')}}));

// A sequence or UTF-8 character split across Feed calls yields no key until its last byte arrives,
// and Pending stays true until then.
TEST(KeyDecoder, KeepsASequenceSplitBetweenReads) {
  KeyDecoder decoder;
  std::vector<Key> keys;
  decoder.Feed("a\x1b", keys);
  EXPECT_TRUE(decoder.Pending());
  decoder.Feed("[", keys);
  decoder.Feed("3", keys);
  decoder.Feed("~\xe2\x80", keys);
  EXPECT_TRUE(decoder.Pending());
  decoder.Feed("\xba", keys);
  EXPECT_FALSE(decoder.Pending());
  EXPECT_EQ(keys, (std::vector<Key>{CharKey('a'), PlainKey(KeyCode::kDelete), CharKey(U'›')}));
}

// "\x1b[" could still begin a sequence, so Feed emits nothing. Flush then gives it up as Escape
// followed by '[' as a plain character, and clears the pending state.
TEST(KeyDecoder, FlushTurnsAnUnfinishedSequenceIntoEscapeAndItsCharacters) {
  KeyDecoder decoder;
  std::vector<Key> keys;
  decoder.Feed("\x1b[", keys);
  EXPECT_TRUE(keys.empty());
  decoder.Flush(keys);
  EXPECT_EQ(keys, (std::vector<Key>{PlainKey(KeyCode::kEscape), CharKey('[')}));
  EXPECT_FALSE(decoder.Pending());
}

}  // namespace
}  // namespace jelt::ui
