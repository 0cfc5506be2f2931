#include "programs/protocol/codec.h"

#include <gtest/gtest.h>

namespace jelt::programs::protocol {
namespace {

using namespace std::string_literals;

TEST(ProtocolCodecTest, MessagesSurviveTheTripWithEveryByteOfTheirFields) {
  const std::vector<Message> messages = {
      {Kind::kOpenWelcome, {}},
      {Kind::kSay, {"JoeBloggs", "p 3"}},
      {Kind::kSay, {"", ""}},
      {Kind::kSay, {"Zo\xEB", "a\0b\tc\r\nd:12:"s}},  // Windows-1252, NUL, separators
      {Kind::kSetPeople, {"a", "bb", "ccc", "10:ten bytes"}},
      {Kind::kSetPeople, {}},
      {Kind::kAnswer, {std::string(70000, '\xFF')}},
      {Kind::kOtherOpenWindow, {"#32770", "Open", "0", "Button", "OK"}},
  };
  for (const Message& message : messages) {
    const std::string payload = EncodePayload(message);
    EXPECT_EQ(Decode(static_cast<std::uint32_t>(message.kind), payload), message) << payload;
  }
  EXPECT_EQ(EncodeFields({"ab", "", "\0"s}), "2:ab0:1:\0"s);
}

TEST(ProtocolCodecTest, MalformedPayloadsAreRefusedWhole) {
  const std::uint32_t say = static_cast<std::uint32_t>(Kind::kSay);
  struct Case {
    std::uint64_t kind;
    std::string payload;
  };
  const std::vector<Case> cases = {
      {say, "1:a"},                          // too few fields for the kind
      {say, "1:a1:b1:c"},                    // too many
      {say, "1:a2:b"},                       // a field runs past the end
      {say, "1:a1:bX"},                      // bytes after the last field
      {say, "1:a1"},                         // a length with no colon
      {say, "1:a:b"},                        // an empty length
      {say, "1:a-1:b"},                      // a sign
      {say, "1:a01:b"},                      // a leading zero
      {say, "1:a 1:b"},                      // a blank
      {say, "1:a18446744073709551616:b"},    // a length past 64 bits
      {say, "1:a99999999999999999999999:"},  // more digits than any length has
      {say, "1:a18446744073709551615:b"},    // the largest length, far past the end
      {0, ""},                               // no kind
      {999, ""},                             // a number that names no kind
      {(1ull << 32) + say, "1:a1:b"},        // a kind past 32 bits that would wrap onto one
      {static_cast<std::uint32_t>(Kind::kOpenWelcome), "0:"},  // a field where none go
      {static_cast<std::uint32_t>(Kind::kOpenDownload), "1:a1:b"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Decode(c.kind, c.payload), std::nullopt) << c.kind << " " << c.payload;
  }
}

TEST(ProtocolCodecTest, FlagsAndNumbersHaveOneSpellingEach) {
  EXPECT_EQ(ParseFlag(FlagField(true)), true);
  EXPECT_EQ(ParseFlag(FlagField(false)), false);
  for (const char* bad : {"", "2", "true", "01", " 1"})
    EXPECT_EQ(ParseFlag(bad), std::nullopt) << bad;
  EXPECT_EQ(ParseNumber(NumberField(UINT64_MAX)), UINT64_MAX);
  EXPECT_EQ(ParseNumber("0"), 0u);
  for (const char* bad : {"", "-1", "+1", "1 ", "0x10", "18446744073709551616"})
    EXPECT_EQ(ParseNumber(bad), std::nullopt) << bad;
}

TEST(ProtocolCodecTest, EveryKindIsFoundByItsNumberAndItsName) {
  for (std::uint32_t number = 0; number < 256; ++number) {
    const KindRow* row = FindKind(number);
    if (row == nullptr) continue;
    EXPECT_EQ(static_cast<std::uint32_t>(row->kind), number);
    EXPECT_EQ(FindKind(row->name), row) << row->name;
    EXPECT_LE(row->min_fields, row->max_fields) << row->name;
  }
  EXPECT_EQ(FindKind("NoSuchKind"), nullptr);
}

}  // namespace
}  // namespace jelt::programs::protocol
