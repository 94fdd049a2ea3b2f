// Reading of "quolda.rul" lines into rules: acceptance tests, the carried
// type and the pattern rewrites.
#include "stress/rule_list.h"

#include <gtest/gtest.h>

#include "stress/data_file.h"

namespace quolder {
namespace {

TEST(QuolderRuleListTest, AcceptsAndDropsLines) {
  struct Case {
    std::string line;
    bool accepted;
    std::string tp, rg;
    int ss;
    bool spluss;
    std::string mall;
  } cases[] = {
      {"17\t.a\t2\t1", true, "17", ".a", 2, false, "1"},
      {"17\t.a\t2+\t1", true, "17", ".a", 2, true, "1"},
      {"17\t.a\t12\t1", true, "17", ".a", 1, false, "1"},      // only the first digit counts
      {"17\t.a\t3x\t1", true, "17", ".a", 3, false, "1"},
      {"17\t.a\t2\t1/2\tfifth field", true, "17", ".a", 2, false, "1/2"},
      {"17\t.a\t2\t\tfifth", true, "17", ".a", 2, false, ""},  // stored, never applies
      {"17\t.a\t2\t1 \t\r", true, "17", ".a", 2, false, "1"},  // trailing bytes trimmed
      {"17\t.a\t+2\t1", false, "", "", 0, false, ""},
      {"17\t.a\tx\t1", false, "", "", 0, false, ""},
      {"17\t.a\t\t1", false, "", "", 0, false, ""},        // empty syllables field
      {"17\t\t2\t1", false, "", "", 0, false, ""},         // empty pattern
      {"17\t.a\t2", false, "", "", 0, false, ""},          // three fields
      {"17\t.a\t2\t", false, "", "", 0, false, ""},        // trailing TAB trimmed away
      {"17 .a 2 1", false, "", "", 0, false, ""},          // no TAB
      {"#17\t.a\t2\t1", false, "", "", 0, false, ""},
      {"/17\t.a\t2\t1", false, "", "", 0, false, ""},
      {";17\t.a\t2\t1", false, "", "", 0, false, ""},
      {" #17\t.a\t2\t1", true, " #17", ".a", 2, false, "1"},  // not a comment
      {"", false, "", "", 0, false, ""},
  };
  for (const Case& c : cases) {
    std::vector<Treegel> rules = ParseRules({c.line});
    ASSERT_EQ(rules.size(), c.accepted ? 1u : 0u) << c.line;
    if (!c.accepted) continue;
    const Treegel& r = rules[0];
    EXPECT_EQ(r.tp, c.tp) << c.line;
    EXPECT_EQ(r.rg, c.rg) << c.line;
    EXPECT_EQ(r.ss, c.ss) << c.line;
    EXPECT_EQ(r.spluss, c.spluss) << c.line;
    EXPECT_EQ(r.mall, c.mall) << c.line;
    EXPECT_EQ(r.sisend, std::string(RightTrim(c.line))) << c.line;
  }
}

TEST(QuolderRuleListTest, EmptyTypeFieldTakesTheNearestEarlierType) {
  std::vector<Treegel> rules = ParseRules({
      "\t.a\t2\t1",           // before any typed line: the empty type
      "17\t.a\t2\t1",
      "\t.e\t2\t2",           // 17
      "22\tbad",              // dropped, yet sets 22
      "# 99\t.x\t1\t1",       // ignored: sets nothing
      "no tab at all",
      "\t.o\t1\t1",           // 22
      "27\t.a\tx\t1",         // dropped for its syllables, sets 27
      "\t.u\t2\t2",           // 27
  });
  ASSERT_EQ(rules.size(), 5u);
  const char* expected[] = {"", "17", "17", "22", "27"};
  for (size_t i = 0; i < rules.size(); ++i) EXPECT_EQ(rules[i].tp, expected[i]) << i;
}

TEST(QuolderRuleListTest, PatternRewrites) {
  struct Case {
    const char* file;
    const char* stored;
  } cases[] = {
      {"!Wa", "0a"},       {"xW1W1", "x1W"}, {"W1W2", "2W"},   {"!WW1W1", "01W"},
      {"!W!W", "00"},      {"W1W1W1W1", "1W1W"}, {"W1W2a", "2Wa"}, {"!w", "!w"},
      {"w1w1", "w1w1"},    {".", "."},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(RewritePattern(c.file), c.stored) << c.file;
    std::string line = std::string("17\t") + c.file + "\t1\t1";
    std::vector<Treegel> rules = ParseRules({line});
    ASSERT_EQ(rules.size(), 1u);
    EXPECT_EQ(rules[0].rg, c.stored);
    EXPECT_EQ(rules[0].sisend, line);  // the line keeps the pattern as written
  }
}

}  // namespace
}  // namespace quolder
