// Tests of the word-to-type table and of the capacity rule of FindTypes.
#include "outside/kindscan/type_table.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace outside {
namespace {

TEST(KindscanTypeTableTest, ParsesLinesAndFindsWords) {
  TypeTable table = TypeTable::Parse(
      "# comment\tline\n"
      "kala\t17_S|22_S\r\n"
      "\n"
      "no tab here\n"
      "laulma\t27_V  \n"
      "kala\t01_S\n"
      "Tallinn\t02_H\n"
      "t\xF5" "de\t20_S~22_S");
  struct Case {
    const char* word;
    const char* types;
  } cases[] = {
      {"kala", "17_S|22_S"},     // CR and the later duplicate line dropped
      {"laulma", "27_V"},        // trailing blanks dropped
      {"t\xF5" "de", "20_S~22_S"},  // last line without LF, Windows-1257 word
      {"Tallinn", "02_H"},
      {"tallinn", ""},           // letter case counts
      {"no tab here", ""},
      {"# comment", ""},
      {"", ""},
      {"puudub", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(table.Find(c.word), c.types) << c.word;
  EXPECT_EQ(table.size(), 4u);
}

TEST(KindscanWriteTypesTest, NeverWritesPastTheCapacity) {
  struct Case {
    const char* types;
    int capacity;
    const char* written;
    int answer;
  } cases[] = {
      {"17_S|22_S", 80, "17_S|22_S", 9},
      {"17_S|22_S", 10, "17_S|22_S", 9},  // exactly fits with the NUL
      {"17_S|22_S", 9, "17_S", 4},        // cut before the second alternative
      {"17_S|22_S", 5, "17_S", 4},
      {"17_S|22_S", 4, "", 0},            // not even the first one fits
      {"17_S~16_S|22_S", 12, "17_S~16_S", 9},
      {"17_S~16_S|22_S", 8, "", 0},       // '~' joins one word's codes: no cut there
      {"", 1, "", 0},
      {"17_S", 0, nullptr, -1},
      {"17_S", -5, nullptr, -1},
  };
  for (const Case& c : cases) {
    char buffer[32];
    std::memset(buffer, 'x', sizeof buffer);
    EXPECT_EQ(WriteTypes(c.types, buffer, c.capacity), c.answer) << c.types << " " << c.capacity;
    if (c.written == nullptr) {
      EXPECT_EQ(buffer[0], 'x');
      continue;
    }
    EXPECT_STREQ(buffer, c.written);
    for (size_t i = static_cast<size_t>(c.capacity); i < sizeof buffer; ++i) {
      ASSERT_EQ(buffer[i], 'x') << c.types << " wrote byte " << i;
    }
  }
  EXPECT_EQ(WriteTypes("17_S", nullptr, 10), -1);
}

}  // namespace
}  // namespace outside
