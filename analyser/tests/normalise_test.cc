// Word normalisation and the clitics.
#include "analyser/normalise.h"

#include <string>

#include <gtest/gtest.h>

#include "analyser/clitic.h"

namespace sanvik {
namespace {

TEST(NormaliseWordTest, EveryByteClass) {
  struct Case {
    std::string word;
    std::string normalised;
  };
  const Case cases[] = {
      {"Tallinn", "tallinn"},
      {"KALA-MAJA", "kala-maja"},
      {"Tallinn`a", "tallinn'a"},             // grave accent becomes an apostrophe
      {"Tallinn\xB4" "a", "tallinn'a"},       // so does the acute accent
      {"\x8A" "okk", "\xF0okk"},              // Š of Windows-1250/1252
      {"\x9A" "okk", "\xF0okk"},              // š
      {"\x8D\x8E\x9D\x9E", "\xFE\xFE\xFE\xFE"},  // Ž and ž
      {"\xD5UN\xC4", "\xF5un\xE4"},           // Õ Ä lower-cased
      {"\xD7\xDF", "\xD7\xDF"},               // no letter pair: kept as they are
      {"ma ja!?", "maja"},                    // blanks and punctuation removed
      {"1a", "a"},
      {"12.5", ""},                           // digits and signs only: empty
      {"a\x01\x7F\x80\xA4\xBF" "b", "ab"},    // control bytes and 0x80..0xBF removed
      {"\xC0\xFF", "\xE0\xFF"},
  };
  for (const Case& c : cases) {
    std::string word = c.word;
    normalise_word(word);
    EXPECT_EQ(word, c.normalised) << c.word;
  }
}

TEST(CliticTest, GiAndKi) {
  struct Case {
    std::string word;
    std::string after;
  };
  const Case cases[] = {
      {"seegi", "see"},      // "gi" after a clitic letter
      {"kaski", "kas"},      // "ki" after any other letter
      {"seeki", "seeki"},    // "ki" after a clitic letter: no clitic
      {"kasgi", "kasgi"},    // "gi" after any other letter: no clitic
      {"oigi", "oi"},        // four characters is long enough
      {"agi", "agi"},        // three is not
      {"ski", "ski"},
      {"\xF5gi" "gi", "\xF5gi"},  // õ is a clitic letter
      {"majagu", "majagu"},
  };
  for (const Case& c : cases) {
    std::string word = c.word;
    EXPECT_EQ(remove_clitic(word), c.word != c.after) << c.word;
    EXPECT_EQ(word, c.after) << c.word;
  }
}

}  // namespace
}  // namespace sanvik
