// Tests of the syllabification rules.
#include "outside/netsegmenta/syllabifier.h"

#include <gtest/gtest.h>

#include "platform/cp1257.h"

namespace outside {
namespace {

using platform::W;

// Traced case: in "raadio" the first vowel sequence keeps "aa" together, then "i" and "o" split as
// unequal vowels, so three nuclei give "raa-di-o".
TEST(NetsegmentaSyllabifierTest, Words) {
  struct Case {
    const char* word;  // UTF-8 here, Windows-1257 for the syllabifier
    const char* text;
    int count;
  } cases[] = {
      {"kala", "ka-la", 2},
      {"ema", "e-ma", 2},
      {"kool", "kool", 1},
      {"sepp", "sepp", 1},
      {"laulma", "laul-ma", 2},
      {"kirjutama", "kir-ju-ta-ma", 4},
      {"raamat", "raa-mat", 2},
      {"raadio", "raa-di-o", 3},
      {"idee", "i-dee", 2},
      {"ideaal", "i-de-aal", 3},
      {"laua", "lau-a", 2},
      {"hea", "hea", 1},
      {"paremaid", "pa-re-maid", 3},
      {"strateegia", "stra-tee-gi-a", 4},
      {"õppima", "õp-pi-ma", 3},
      {"hüppama", "hüp-pa-ma", 3},
      {"šokolaad", "šo-ko-laad", 3},
      {"Õun", "Õun", 1},
      {"ÜLO", "Ü-LO", 2},
      {"pst", "pst", 1},
      {"a", "a", 1},
      {"", "", 0},
  };
  for (const Case& c : cases) {
    // W turns the UTF-8 literals into Windows-1257 before syllabifying and comparing.
    Syllabification s = SyllabifyWord(W(c.word));
    EXPECT_EQ(s.text, W(c.text)) << c.word;
    EXPECT_EQ(s.count, c.count) << c.word;
  }
}

// Each part between hyphens is syllabified alone: "k-ra" counts one for the vowelless "k" and one
// for "ra", and empty parts keep their hyphen but add no syllable, so "-" counts 0.
TEST(NetsegmentaSyllabifierTest, HyphensStay) {
  struct Case {
    const char* word;
    const char* text;
    int count;
  } cases[] = {
      {"ka-la", "ka-la", 2},
      {"laul-ma", "laul-ma", 2},
      {"kala-maja", "ka-la-ma-ja", 4},
      {"k-ra", "k-ra", 2},
      {"-kala", "-ka-la", 2},
      {"ka--la", "ka--la", 2},
      {"kala-", "ka-la-", 2},
      {"-", "-", 0},
  };
  for (const Case& c : cases) {
    Syllabification s = SyllabifyWord(W(c.word));
    EXPECT_EQ(s.text, W(c.text)) << c.word;
    EXPECT_EQ(s.count, c.count) << c.word;
  }
}

}  // namespace
}  // namespace outside
