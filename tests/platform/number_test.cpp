/*
 * Checks the number conversions. Text is parsed as decimal, hexadecimal or octal into a double, or
 * into a whole number rounded to 16 bits, and doubles and singles are printed as their shortest
 * decimal text. It also checks that a seeded random source repeats its draws, stays in range and
 * reaches every index.
 */
#include "platform/number.h"

#include <gtest/gtest.h>

#include "platform/random.h"

namespace jelt::platform {
namespace {

// &HFFFF reads as the signed 16-bit value -1, but &H10000, past 16 bits, is 65536. A leading zero
// does not make a number octal, since octal needs &O.
TEST(NumberTest, DecimalNumbersAsTheToolkitReadsThem) {
  const struct {
    const char* text;
    std::optional<double> value;
  } cases[] = {
      {"10", 10},
      {" 5 ", 5},
      {"+2.5", 2.5},
      {"-7", -7},
      {".5", 0.5},
      {"5.", 5},
      {"1e2", 100},
      {"1.5E-1", 0.15},
      {"&H10", 16},
      {"&hff", 255},
      {"&HFFFF", -1},
      {"&H10000", 65536},
      {"&O17", 15},
      {"010", 10},
      {"", std::nullopt},
      {"   ", std::nullopt},
      {"10abc", std::nullopt},
      {"loud", std::nullopt},
      {"1e", std::nullopt},
      {"--1", std::nullopt},
      {"&H", std::nullopt},
      {"&HZ", std::nullopt},
      {"1 2", std::nullopt},
      {"1,000", std::nullopt},
      {"inf", std::nullopt},
  };
  for (const auto& c : cases)
    EXPECT_EQ(ToDouble(c.text), c.value) << '"' << c.text << '"';
}

// Halves go to the even neighbour: 50.5 gives 50, 51.5 gives 52, and -0.5 gives 0. 32767.5 rounds
// to 32768, which is past the 16-bit range, so it is refused.
TEST(NumberTest, WholeNumbersRoundHalvesToEvenWithinSixteenBits) {
  const struct {
    const char* text;
    std::optional<int> value;
  } cases[] = {
      {"50.5", 50},
      {"51.5", 52},
      {"-0.5", 0},
      {"2.4999", 2},
      {"150", 150},
      {"-5", -5},
      {"32767", 32767},
      {"-32768", -32768},
      {"32767.5", std::nullopt},
      {"40000", std::nullopt},
      {"loud", std::nullopt},
  };
  for (const auto& c : cases)
    EXPECT_EQ(ToInteger(c.text), c.value) << '"' << c.text << '"';
}

// Counters step through whole numbers far past what an int holds; a memory figure is a
// single and keeps its own short digits, which its double would not.
TEST(NumberTest, ShortestDecimalText) {
  const struct {
    double value;
    const char* text;
  } doubles[] = {
      {8, "8"},        {-0.5, "-0.5"},
      {0.1, "0.1"},    {4294967296.0, "4294967296"},
      {1e21, "1e+21"}, {static_cast<double>(6261.74f), "6261.740234375"},
  };
  // As a double, 6261.74f prints every exact digit, 6261.740234375.
  for (const auto& c : doubles)
    EXPECT_EQ(ShortestDecimal(c.value), c.text);
  const struct {
    float value;
    const char* text;
  } singles[] = {{0.1f, "0.1"}, {255.5f, "255.5"}, {6261.74f, "6261.74"}};
  // The float overload gives the same 6261.74f as the short 6261.74.
  for (const auto& c : singles)
    EXPECT_EQ(ShortestDecimal(c.value), c.text);
}

TEST(RandomTest, ASeedGivesTheSameDrawsAndEveryIndexComes) {
  Random a(42);
  Random b(42);
  for (int i = 0; i < 100; ++i)
    EXPECT_EQ(a.Next(), b.Next());
  Random random(7);
  bool drawn[5] = {};
  for (int i = 0; i < 200; ++i) {
    const double fraction = random.NextFraction();
    ASSERT_GE(fraction, 0.0);
    ASSERT_LT(fraction, 1.0);
    drawn[random.Below(5)] = true;
  }
  for (const bool d : drawn)
    EXPECT_TRUE(d);
  // A range of one or of zero both give index 0; the empty range does not fail.
  EXPECT_EQ(random.Below(1), 0);
  EXPECT_EQ(random.Below(0), 0);
}

}  // namespace
}  // namespace jelt::platform
