/*
 * Checks the text helpers: conversion between UTF-8 and Windows-1252, case mapping limited to
 * ASCII and Latin letters, positions counted in characters, and replacement that ignores case.
 */
#include "platform/text.h"

#include <gtest/gtest.h>

#include "platform/replace_text.h"

namespace jelt::platform {
namespace {

TEST(TextTest, DecorationCharactersCrossAsSingleWindows1252Bytes) {
  const std::string utf8 = "<i>‹·<sup>›</i></sup> mp³·²";
  const std::string narrow = Utf8ToCp1252(utf8);
  EXPECT_EQ(narrow, "<i>\x8B\xB7<sup>\x9B</i></sup> mp\xB3\xB7\xB2");
  EXPECT_EQ(Cp1252ToUtf8(narrow), utf8);
}

TEST(TextTest, CharactersOutsideTheCodePageBecomeQuestionMarks) {
  // A character the code page cannot hold, and each malformed byte, becomes one question mark. An
  // undefined byte still crosses back to UTF-8 as a character of its own.
  EXPECT_EQ(Utf8ToCp1252("a\xE2\x98\x83z"), "a?z");             // a snowman
  EXPECT_EQ(Utf8ToCp1252("\xFF\xC3"), "??");                    // malformed bytes
  EXPECT_EQ(Cp1252ToUtf8("\x81\x80"), "\xC2\x81\xE2\x82\xAC");  // undefined byte, euro sign
}

TEST(TextTest, LowerCaseCoversAsciiAndLatinLettersOnly) {
  // × and ÷ have no case and stay as they are.
  EXPECT_EQ(LowerCase("Joe BLOGGS ÀÉÞ×ŠŸ 123!"), "joe bloggs àéþ×šÿ 123!");
  EXPECT_EQ(UpperCase("handle àéþ÷šÿ"), "HANDLE ÀÉÞ÷ŠŸ");
}

TEST(TextTest, PositionsCountCharactersNotBytes) {
  EXPECT_EQ(CharCount("p ‹é›"), 5u);
  // MidFrom counts from 1, so position 3 starts at ‹. A start past the end gives an empty text.
  EXPECT_EQ(MidFrom("p ‹é›", 3), "‹é›");
  EXPECT_EQ(MidFrom("p ‹é›", 4), "é›");
  EXPECT_EQ(MidFrom("p", 3), "");
  EXPECT_EQ(MidFrom("user ", 6), "");
}

TEST(ReplaceTextTest, ReplacesEveryOccurrenceWithoutCaseAndNeverRescans) {
  EXPECT_EQ(ReplaceText("A b A", "a", "x"), "x b x");
  // The result is never scanned again, so replacing a with ab in aa gives abab. An empty search
  // text changes nothing.
  EXPECT_EQ(ReplaceText("aa", "a", "ab"), "abab");
  EXPECT_EQ(ReplaceText("Mo Town", " ", ""), "MoTown");
  EXPECT_EQ(ReplaceText("Song.MP3.mp3", ".mp3", ""), "Song");
  EXPECT_EQ(ReplaceText("ÉtÉ", "é", "e"), "ete");
  EXPECT_EQ(ReplaceText("text", "", "x"), "text");
}

}  // namespace
}  // namespace jelt::platform
