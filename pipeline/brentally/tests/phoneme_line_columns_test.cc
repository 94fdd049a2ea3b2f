#include "pipeline/brentally/phoneme_line_columns.h"

#include <gtest/gtest.h>

#include <string>

namespace pipeline {
namespace {

TEST(PhonemeLineColumnsTest, ReadsCodesByColumnAndNumbersByValue) {
  struct Case {
    std::string line;
    std::string codes;  // previous, current, next, stress, phrase position
    int position, syllable, word_in_phrase, word_in_sentence;
  };
  const Case cases[] = {
      // The layout brenfold writes for short units.
      {"# k a P 0 1 1  1  1\n", "#kaP0", 1, 1, 1, 1},
      {"a t U P F 1 1 12 34\n", "atUPF", 1, 1, 12, 34},
      {"a a # P L 1 1 99 100\n", "aa#PL", 1, 1, 99, 100},
      // Wider numbers shift the fields after them; each is read whole.
      {"a a a P 0 1 12  1  1\n", "aaaP0", 1, 12, 1, 1},        // syllable 12
      {"a a a P 0 12 1  1  1\n", "aaaP0", 12, 1, 1, 1},        // position 12
      {"a a # P L 1 1 100 100\n", "aa#PL", 1, 1, 100, 100},    // word in phrase 100
      {"a a # P L 3 11 7 250\n", "aa#PL", 3, 11, 7, 250},      // word in sentence 250
      // Far past any counter, and past an int.
      {"a a a P 0 1 1  1 99999999999999\n", "aaaP0", 1, 1, 1, kMaxColumnNumber},
      // Short lines: missing codes read as NUL, missing numbers as 0.
      {"a b c P 0 2 3\n", "abcP0", 2, 3, 0, 0},
      {"a b\n", std::string("ab\0\0\0", 5), 0, 0, 0, 0},
      {"", std::string(5, '\0'), 0, 0, 0, 0},
      // A sign is not a digit, and a field is read up to its first other byte.
      {"a b c 0 0 - 1 -1 -5\n", "abc00", 0, 1, 0, 0},
      {"a b c 0 0 2x 3\t4 5\r\n", "abc00", 2, 3, 4, 5},
  };
  for (const Case& c : cases) {
    PhonemeLineColumns got = ReadPhonemeLineColumns(c.line);
    EXPECT_EQ(std::string({got.previous, got.current, got.next, got.stress, got.phrase_position}),
              c.codes)
        << c.line;
    EXPECT_EQ(got.position_in_syllable, c.position) << c.line;
    EXPECT_EQ(got.syllable_number, c.syllable) << c.line;
    EXPECT_EQ(got.word_in_phrase, c.word_in_phrase) << c.line;
    EXPECT_EQ(got.word_in_sentence, c.word_in_sentence) << c.line;
  }
}

}  // namespace
}  // namespace pipeline
