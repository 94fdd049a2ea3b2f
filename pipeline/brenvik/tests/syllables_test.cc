#include "pipeline/brenvik/syllables.h"

#include <gtest/gtest.h>

#include <string>

#include "pipeline/brenvik/stress_quantity.h"

namespace brenvik {
namespace {

std::string Lines(std::string_view word) {
  std::string out;
  syllabify_word(word, out);
  return out;
}

TEST(SyllablesTest, WholeWordExamples) {
  const std::pair<std::string, std::string> cases[] = {
      {"kala", "%ka$la\n"},
      {"kalla", "%kal$la\n"},
      {"aasta", "%aas$ta\n"},
      {"ema", "%e$ma\n"},
      {"akra", "%a$kra\n"},
      {"k:ool", "%koo:l\n"},
      {"t:ulp", "%tul:p\n"},
      {"k:ast", "%kas:t\n"},
      {"k:ooli", "%koo:$Li\n"},
      {"kaia", "%kai$ja\n"},
      {"lyya", "%lyi$ja\n"},
      {"lyyja", "%lyi$ja\n"},
      {"pangas", "%pa4$gas\n"},
      {"kaWa", "%ka$5a\n"},
      {":ei", "%ei\n"},
      {":on", "%on\n"},
      {"ka?la", "%ka$la\n"},
      {"te?aater", "\"te$%aa$ter\n"},
      {"ide:aal", "\"i$de$%aa:l\n"},
      {"kalasadamaga", "%ka$la$\"sa$da$\"ma$ga\n"},
      {"ka-", "%ka\n%\n"},
      {"a+b", "%a\n%b\n"},
      {"ideaal", "\"i$d$%eaal\n"},
  };
  for (const auto& [word, lines] : cases) EXPECT_EQ(Lines(word), lines) << word;
}

TEST(SyllablesTest, PartsAndEmptyParts) {
  const std::pair<std::string, std::string> cases[] = {
      {"", "%\n"},
      {"+", "%\n%\n"},
      {"pere+kond", "%pe$re\n%kond\n"},
      {"a--b", "%a\n%\n%b\n"},
      {"-ka", "%\n%ka\n"},
  };
  for (const auto& [word, lines] : cases) EXPECT_EQ(Lines(word), lines) << word;
}

TEST(SyllablesTest, VowelPairBeforeADoubledVowel) {
  // The doubled vowel stays in the syllable that the third vowel opened:
  // every character once, boundaries in order, none at the start.
  const std::pair<std::string, std::string> cases[] = {
      {"aeoo", "\"ae$%oo\n"},
      {"kaeoo", "\"kae$%oo\n"},
      {"aee", "%aee\n"},
  };
  for (const auto& [word, lines] : cases) EXPECT_EQ(Lines(word), lines) << word;
}

TEST(SyllablesTest, OverLongPartIsCut) {
  std::string word = "a" + std::string(1022, 'r');
  std::string out = Lines(word);
  EXPECT_EQ(out.size(), kMaxPartLineLength + 1);
  EXPECT_EQ(out.substr(0, 3), "%ar");
}

// mark_stress_quantity on syllabified parts.
TEST(StressQuantityTest, Steps) {
  const std::pair<std::string, std::string> cases[] = {
      // Two '?' in a row: the second survives the one pass.
      {"ka??$la", "%ka?$la"},
      // Secondary stress before a late primary: the 3rd syllable, with one
      // syllable between it and the primary.
      {"ka$la$sa$da$?ma$ga", "\"ka$la$\"sa$da$%ma$ga"},
      {"ka$la$sa$?da", "\"ka$la$sa$%da"},
      // The element after '$' (row VL$h) carries the mark.
      {":al$ha", "%al$h:a"},
      // "LQ" generalises after the first Q only (row VLQC#), not to VCCC#.
      {":alts", "%alt:s"},
      // A ':' without a fitting pattern stays before its vowel.
      {":a$e", "%:a$e"},
      // Palatalisation: after a vowel, a palatalised capital, a doubled
      // consonant; nothing after another consonant.
      {"kas$si", "%kaS$Si"},
      {"kaL$ti", "%kaL$Ti"},
      {"kas$ti", "%kas$ti"},
      {"ka$ja", "%ka$ja"},
      // Glides after u and after a doubled y.
      {"kau$a", "%kau$wa"},
      // The stop moves past the first mark only.
      {"ak$_ra", "%a$kra"},
      {"ak$__ra", "%a$k_ra"},
      {"ak$va", "%a$kva"},
      {"ak$sa", "%ak$sa"},
      // '_' moves past '$' and ':'; the first '_' of the part goes; an n
      // directly before '_' stays.
      {"kan_ka", "%kanka"},
      {"kan_$ka", "%ka4$ka"},
      {"a_b_c", "%ab_c"},
      // n at position 1 stays; N before g turns too.
      {"nga", "%nga"},
      {"aN$ga", "%a4$ga"},
  };
  for (const auto& [part, marked] : cases) {
    std::string s = part;
    mark_stress_quantity(s);
    EXPECT_EQ(s, marked) << part;
  }
}

TEST(StressQuantityTest, PatternBeyondItsRoomLeavesTheMark) {
  std::string part = ":a" + std::string(60, 'r');
  mark_stress_quantity(part);
  EXPECT_EQ(part, "%:a" + std::string(60, 'r'));
  part = ":a" + std::string(38, 'r');  // 'V', 38 letters and '#': 40 positions
  mark_stress_quantity(part);
  EXPECT_EQ(part, "%:a" + std::string(38, 'r'));
}

}  // namespace
}  // namespace brenvik
