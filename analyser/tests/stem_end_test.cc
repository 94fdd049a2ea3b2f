// Tests of the stem-end conditions of the ending table.
#include <gtest/gtest.h>

#include "analyser/stem_end.h"
#include "common/char_classes.h"

namespace sanvik {
namespace {

TEST(StemEnd, Conditions) {
  common::CharClassTable classes(common::kAnalyserReader);
  classes.AddLine("K k p t");  // K = {K, k, p, t}
  struct Case {
    const char* stem;
    const char* condition;
    bool want;
  } cases[] = {
      {"kala", "", true},        // empty condition
      {"", "", true},
      {"", "a", false},          // empty stem, non-empty condition
      {"", "/", false},
      {"kala", "a", true},
      {"kala", "la", true},
      {"kala", "ka", false},
      {"kala", "Wa", false},     // class W: 'l' is no vowel
      {"kala", "CW", true},      // consonant then vowel
      {"kala", "!Wa", true},     // negated class
      {"kaia", "!Wa", false},
      {"a", "!Ca", true},        // a negated element before the stem's start fits
      {"a", "Ca", false},        // an ordinary one does not
      {"a", "b!Ca", true},       // elements beyond a negated one are not looked at
      {"kask", "K", true},
      {"kasK", "K", true},       // the class letter also stands for itself
      {"kasQ", "Q", true},       // an empty class: literal fallback
      {"kasb", "Q", false},
      {"kas.", ".", true},       // '.' is an ordinary character here
      {"kasa", ".", false},
      {"ka!", "!", true},        // a leading '!' is ordinary
      {"kala", "x/y/la", true},  // any pattern
      {"kala", "x/y", false},
      {"kala", "x//y", true},    // an empty pattern fits every stem
      {"kala", "/x", true},
      {"kala", "x/", false},     // a final '/' adds no pattern
  };
  for (const Case& c : cases) {
    EXPECT_EQ(match_stem_end_any(c.stem, c.condition, classes), c.want)
        << c.stem << " " << c.condition;
  }
}

}  // namespace
}  // namespace sanvik
