// Tests of the Stems stand-in: the rule table, the candidates it gives, the
// capacity it never writes past, and the exported CreateLemma.
#include <cstdlib>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "outside/stems/stems.h"
#include "outside/stems/stems_rules.h"
#include "platform/testing/temp_dir.h"

namespace {

// Besides four valid rules (a TAB-separated one ending in CR LF, a blank-separated "22b" with two
// lemma ends and a remark, "27" and "01"), the table holds a comment, an empty line, the non-digit
// type "x1" and a two-field line, all skipped.
const char kTable[] =
    "# type  stem end  lemma ends\n"
    "22\t0\t0\r\n"
    "22b  0  a|e(harv)\n"
    "\n"
    "27 a 0\n"
    "01 ku k\n"
    "x1 0 0\n"
    "02 0\n";

TEST(StemsRules, ReadsRulesAndSkipsOthers) {
  std::vector<stems::Rule> rules = stems::ParseRules(kTable);
  ASSERT_EQ(rules.size(), 4u);
  // Index 1 is the "22b" line, since comments and empty lines add no rule.
  EXPECT_EQ(rules[1].type_number, 22);
  EXPECT_EQ(rules[1].subtype, "b");
  EXPECT_EQ(rules[1].stem_end, "");
  ASSERT_EQ(rules[1].lemma_ends.size(), 2u);
  EXPECT_EQ(rules[1].lemma_ends[1].end, "e");
  EXPECT_EQ(rules[1].lemma_ends[1].remark, "(harv)");
  EXPECT_EQ(rules[3].stem_end, "ku");
}

TEST(StemsRules, CandidatesByTypeSubtypeAndStemEnd) {
  std::vector<stems::Rule> rules = stems::ParseRules(kTable);
  struct Case {
    const char* stem;
    int type;
    const char* subtype;
    std::vector<std::string> want;
  } cases[] = {
      {"kala", 22, "", {"kala"}},
      {"kal", 22, "b", {"kala", "kale(harv)"}},
      {"kal", 22, "c", {}},
      {"ela", 27, "", {"el"}},
      {"a", 27, "", {}},  // the stem end may not take the whole stem
      {"ohtliku", 1, "", {"ohtlik"}},
      {"ohtlik", 1, "", {}},
  };
  // "kala" under 22 with no subtype meets an empty stem end and an empty lemma end and comes back
  // unchanged; type 1 matches the "01" rule.
  for (const Case& c : cases) {
    EXPECT_EQ(stems::Candidates(rules, c.stem, c.type, c.subtype), c.want) << c.stem;
  }
}

TEST(StemsRules, WritesWholeCandidatesWithinCapacity) {
  std::vector<std::string> candidates = {"kala", "kale(harv)", "ka"};
  struct Case {
    int capacity;
    const char* want;
  } cases[] = {{100, "kala|kale(harv)|ka"}, {5, "kala"}, {8, "kala|ka"}, {4, "ka"}, {1, ""}};
  for (const Case& c : cases) {
    char buffer[32];
    std::fill(std::begin(buffer), std::end(buffer), '#');
    // The capacity is clipped to the buffer and every byte from it on must still be '#'; at
    // capacity 4 only "ka" fits the room of 3.
    int capacity = std::min<int>(c.capacity, sizeof buffer);
    stems::WriteCandidates(candidates, buffer, capacity);
    EXPECT_STREQ(buffer, c.want) << c.capacity;
    for (int i = capacity; i < static_cast<int>(sizeof buffer); ++i) ASSERT_EQ(buffer[i], '#');
  }
  // Capacity 0 writes not even the NUL.
  char untouched = '#';
  EXPECT_EQ(stems::WriteCandidates(candidates, &untouched, 0), 0);
  EXPECT_EQ(untouched, '#');
}

TEST(CreateLemma, AnswersFromTheTableNamedByTheEnvironment) {
  platform::testing::TempDir dir;
  // The table must be written and named before CreateLemma's first call in the process, because
  // the rule table is read only once, at that first call.
  platform::testing::WriteBytes(dir / "rules.tab", kTable);
  ::setenv("STEMS_RULES", (dir / "rules.tab").c_str(), 1);
  char lemmas[256];
  char second[256];
  // Filling second with 'x' shows that its empty text was written by CreateLemma.
  std::fill(std::begin(second), std::end(second), 'x');
  EXPECT_EQ(CreateLemma("kal", 22, "b", lemmas, 250, second, 250, 0), 2);
  EXPECT_STREQ(lemmas, "kala|kale(harv)");
  EXPECT_STREQ(second, "");
  EXPECT_EQ(CreateLemma("zzz", 5, "", lemmas, 250, second, 250, 0), 0);
  EXPECT_STREQ(lemmas, "");
  ::unsetenv("STEMS_RULES");
}

}  // namespace
