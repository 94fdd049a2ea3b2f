// Class patterns and number recognition.
#include "analyser/class_pattern.h"

#include <string>

#include <gtest/gtest.h>

#include "analyser/numbers.h"

namespace sanvik {
namespace {

// Each blank-separated pattern token takes a greedy run of bytes with no backtracking, so "12"
// fails against two digit tokens because the first takes both digits. A token that is not a class
// name takes a run of any of its own bytes, so "dc" matches "cd".
TEST(ClassPatternTest, MatchesRunsOfClasses) {
  struct Case {
    std::string word;
    std::string pattern;
    bool matches;
  };
  // A match needs both the word and the pattern used up. An empty word, an empty pattern, or an
  // empty token made by a double blank all fail.
  const Case cases[] = {
      {"XIV", "roomanumbrid", true},
      {"xiv", "roomanumbrid", false},
      {"12", "araabianumbrid", true},
      {"3-4", "araabianumbrid - araabianumbrid", true},
      {"3--4", "araabianumbrid - araabianumbrid", true},  // a run of hyphens
      {"3-", "araabianumbrid - araabianumbrid", false},   // word used up early
      {"12..", "araabianumbrid .", true},
      {"12", "araabianumbrid araabianumbrid", false},  // greedy, no going back
      {"Tallinn", "t\xE4hed", true},
      {"\xD5un", "suurt\xE4hed v\xE4iket\xE4hed", true},  // Õun
      {"\xDF" "a", "suurt\xE4hed v\xE4iket\xE4hed", true},  // 0xDF is a capital here
      {"ab", "suurt\xE4hed", false},
      {"", "araabianumbrid", false},
      {"12", "", false},
      {"12", "araabianumbrid  .", false},  // an empty token matches nothing
      {"ab-cd", "ab - dc", true},          // other tokens stand for their own bytes
  };
  for (const Case& c : cases) {
    EXPECT_EQ(matches_class_pattern(c.word, c.pattern), c.matches) << c.word << " / " << c.pattern;
  }
}

// The 19 alternating tokens match the 19-byte word and the twentieth token "c" is ignored, so a
// word with an extra 'c' keeps a byte no token covers and fails.
TEST(ClassPatternTest, TokensAfterTheNineteenthAreIgnored) {
  std::string pattern;
  std::string word;
  for (int i = 0; i < 19; ++i) {
    pattern += (i % 2 == 0 ? "a " : "b ");
    word += (i % 2 == 0 ? 'a' : 'b');
  }
  EXPECT_TRUE(matches_class_pattern(word, pattern + "c"));
  EXPECT_FALSE(matches_class_pattern(word + "c", pattern + "c"));
}

// Capital Roman numerals and dotted Arabic numbers give the ordinal code, and hyphen-joined Arabic
// numbers give the number code. Anything else, including "V." and "12-", gives an empty code.
TEST(NumberTest, TypeCodes) {
  struct Case {
    std::string word;
    std::string_view code;
  };
  const Case cases[] = {
      {"XIV", kOrdinalTypeCode}, {"MIX", kOrdinalTypeCode}, {"I", kOrdinalTypeCode},
      {"IIII", kOrdinalTypeCode}, {"xiv", ""},              {"Xiv", ""},
      {"12", kNumberTypeCode},   {"3-4", kNumberTypeCode}, {"3--4", kNumberTypeCode},
      {"12.", kOrdinalTypeCode}, {"12..", kOrdinalTypeCode}, {"12-", ""},
      {"-12", ""},               {"12.5", ""},             {"1a", ""},
      {"maja", ""},              {"", ""},                 {"V.", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(number_type_code(c.word), c.code) << c.word;
}

}  // namespace
}  // namespace sanvik
