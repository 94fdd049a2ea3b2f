/*
 * Checks the Windows-1257 helpers against known bytes: conversion to and from UTF-8,
 * byte-order-mark decoding, case mapping of letter pairs, and comparison that ignores case.
 */
#include "platform/cp1257.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

TEST(Cp1257Test, ConvertsEstonianLettersBothWays) {
  EXPECT_EQ(W("õäöüšž ÕÄÖÜŠŽ"), "\xF5\xE4\xF6\xFC\xF0\xFE \xD5\xC4\xD6\xDC\xD0\xDE");
  EXPECT_EQ(Cp1257ToUtf8("\xF5\xE4\xF6\xFC\xF0\xFE\xA4"), "õäöüšž¤");
  // A character with no Windows-1257 byte becomes '?', but a cut-off UTF-8 sequence, a lone 0xC3,
  // makes the whole conversion fail.
  EXPECT_EQ(Utf8ToCp1257("日"), "?");
  EXPECT_FALSE(Utf8ToCp1257("\xC3").has_value());
}

TEST(Cp1257Test, DecodesByteOrderMarks) {
  EXPECT_EQ(DecodeByteOrderMark("\xEF\xBB\xBFs\xC3\xB5na"), "s\xF5na");
  // The UTF-16 inputs are built with an explicit length of 6 because their NUL bytes would end a C
  // string early.
  EXPECT_EQ(DecodeByteOrderMark(std::string("\xFF\xFEs\0\xF5\0", 6)), "s\xF5");
  EXPECT_EQ(DecodeByteOrderMark(std::string("\xFE\xFF\0s\0\xF5", 6)), "s\xF5");
  EXPECT_EQ(DecodeByteOrderMark("plain \xF5"), "plain \xF5");
}

TEST(Cp1257Test, LetterPairsLeaveD7AndDFAlone) {
  struct Case {
    unsigned char upper, lower;
  };
  const Case pairs[] = {{'A', 'a'}, {'Z', 'z'}, {0xC0, 0xE0}, {0xD5, 0xF5}, {0xDE, 0xFE}};
  for (const Case& c : pairs) {
    EXPECT_EQ(ToLowerCp1257(c.upper), c.lower);
    EXPECT_EQ(ToUpperCp1257(c.lower), c.upper);
  }
  for (int same : {0xD7, 0xDF, 0xF7, 0xFF, int('1'), int('@'), int('[')}) {
    EXPECT_EQ(ToLowerCp1257(same), same);
    EXPECT_EQ(ToUpperCp1257(same), same);
  }
}

TEST(Cp1257Test, CompareNoCase) {
  EXPECT_EQ(CompareNoCase("\xD5UN", "\xF5un"), 0);
  EXPECT_LT(CompareNoCase("ab", "ABC"), 0);
  EXPECT_GT(CompareNoCase("b", "A"), 0);
  EXPECT_LT(CompareNoCase("z", "\xE4"), 0);
  EXPECT_NE(CompareNoCase("\xD7", "\xF7"), 0);
}

}  // namespace
}  // namespace platform
