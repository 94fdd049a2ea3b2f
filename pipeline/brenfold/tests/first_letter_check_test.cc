#include "pipeline/brenfold/first_letter_check.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "platform/cp1257.h"

namespace pipeline {
namespace {

using platform::W;

TEST(FirstLetterCheckTest, TextLetterIsTheFirstLetterOrDigitLoweredAndMapped) {
  const std::pair<std::string, char> cases[] = {
      {"Kala tuli.\n", 'k'},
      {W("Õun\n"), 'q'},
      {W("ämber\n"), 'x'},
      {W("Öö\n"), 'c'},
      {W("Ümar\n"), 'y'},
      {W("Šokk\n"), '5'},
      {W("žürii\n"), '5'},
      {"Zoo\n", 'z'},
      {"1990\n", '1'},
      // The marks that open a line are passed over, up to its first letter
      // or digit.
      {"\"Kala\", ta \xfctles.\n", 'k'},
      {"(Kala)\n", 'k'},
      {W("– Kala!\n"), 'k'},
      {"- Kala!\n", 'k'},
      {"...kala\n", 'k'},
      {W("„Õun\n"), 'q'},
      {"\"(1990)\n", '1'},
      {"\" \t*Kala\n", 'k'},
      {W("«Øre»\n"), W("Ø")[0]},   // a letter of the code page beyond õ ä ö ü š ž
      {W("×Kala\n"), 'k'},           // the multiplication sign is no letter
      // A line without a letter or digit has none to compare.
      {"\"", '\0'},
      {"...\n", '\0'},
      {"", '\0'},
  };
  for (const auto& [line, letter] : cases) EXPECT_EQ(TextLetter(line), letter) << line;
}

TEST(FirstLetterCheckTest, WordLetterFollowsTheStressMark) {
  EXPECT_EQ(WordLetter("%ka$la\n"), 'k');
  EXPECT_EQ(WordLetter("\"ja\n"), 'j');
  EXPECT_EQ(WordLetter("%"), '\0');
}

TEST(FirstLetterCheckTest, MatchingLettersPrintNothingAndWaitForNoKey) {
  std::ostringstream out;
  int keys = 0;
  EXPECT_TRUE(FirstLetterCheck(1, "%5o$kk\n", W("Šokk.\n"), out, [&] { return ++keys; }));
  EXPECT_EQ(out.str(), "");
  EXPECT_EQ(keys, 0);
}

TEST(FirstLetterCheckTest, MismatchShowsBothLinesAndWaitsForOneKey) {
  std::ostringstream out;
  int keys = 0;
  EXPECT_FALSE(FirstLetterCheck(12, "%tse$ment\n", W("Žest.\n"), out, [&] { return ++keys; }));
  EXPECT_EQ(out.str(),
            "12 t 5 %tse$ment\n Žest.\n\n"
            "\nMittevastavus sisendites - kas edasi?");
  EXPECT_EQ(keys, 1);
}

}  // namespace
}  // namespace pipeline
