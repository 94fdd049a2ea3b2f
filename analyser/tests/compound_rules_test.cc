// Tests of the compound tail check and boundary rules: the tail shapes and
// short tails, the two pattern matchers, the boundary decision, and the
// reading of "fonoer.ls" and the three rule files.
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "analyser/compound_rules.h"
#include "analyser/engine.h"
#include "analyser/tests/engine_testing.h"
#include "platform/cp1257.h"

namespace sanvik {
namespace {

using platform::W;
using testing::EngineFolders;

// Rule lists built from the lines of one "reeglid.ls".
RuleLists RulesFrom(const std::vector<std::string>& lines) {
  RuleLists rules;
  rules.read_rule_lines(lines);
  return rules;
}

TEST(TailAcceptableTest, ShapesAndBuiltInShortTails) {
  EngineFolders folders;  // no "fonoer.ls", no "chars.ini": built-in tails, preset W
  auto engine = folders.Build();
  const struct {
    std::string tail;
    bool want;
  } cases[] = {
      {"", false},
      {"a", false},         // one byte: never
      {"ei", true},         // two bytes: only through the short tails
      {W("öö"), true},
      {W("õe"), true},
      {"aa", false},
      {"ab", false},
      {"mis", true},        // CWC, accepted only as a short tail
      {"kus", true},
      {"las", false},       // CWC
      {"tra", false},       // CCW
      {"stra", false},      // CCCW
      {"tras", false},      // CCWC
      {"strat", false},     // CCCWC
      {"prk", false},       // no vowel
      {"bcdfgh", false},
      {"aas", true},        // WWC
      {"kala", true},       // CWCW
      {"uks", true},        // WCC
      {"tee", true},        // CWW
      {"strand", true},     // CCCWCC: longer than every rejected shape
  };
  for (const auto& c : cases) {
    EXPECT_EQ(engine->tail_acceptable(c.tail, 1, c.tail.size()), c.want) << c.tail;
  }
  EXPECT_EQ(engine->short_tails.entry(12), "kus");
  EXPECT_EQ(engine->short_tails.entry(13), "");
}

TEST(TailAcceptableTest, EveryByteOutsideWCountsAsC) {
  EngineFolders folders;
  auto engine = folders.Build();
  EXPECT_FALSE(engine->tail_acceptable("stra1", 1, 5));  // CCCWC
  EXPECT_TRUE(engine->tail_acceptable("stra1x", 1, 6));
  // The tail is taken from the given position of the word.
  EXPECT_TRUE(engine->tail_acceptable("majauks", 5, 3));
  EXPECT_FALSE(engine->tail_acceptable("majauks", 6, 2));
}

TEST(TailAcceptableTest, ShortTailsFromTheFileAndVowelsFromCharsIni) {
  EngineFolders folders;
  folders.WriteData("fonoer.ls", "# kommentaar\r\n; veel\r\n\r\n  ab \t\r\nxyz\r\n");
  folders.WriteData("chars.ini", "W w\r\n");
  auto engine = folders.Build();
  EXPECT_NE(engine->output_buffer.find("fonoer.ls\r\n... max 100, kasutatud 2\r\n"), std::string::npos);
  const struct {
    const char* tail;
    bool want;
  } cases[] = {
      {"ab", true},    // listed
      {"xyz", true},   // listed, though CWC
      {"ei", false},   // the built-ins are not used beside a file
      {"mis", false},
      {"wbbb", true},  // 'w' is a vowel now: WCCC
      {"bbw", false},  // CCW
  };
  for (const auto& c : cases) {
    EXPECT_EQ(engine->tail_acceptable(c.tail, 1, std::string(c.tail).size()), c.want) << c.tail;
  }
}

TEST(TailAcceptableTest, AtMostAHundredShortTails) {
  std::string file;
  for (int i = 0; i < 105; ++i) file += "t" + std::to_string(i) + "\r\n";
  EngineFolders folders;
  folders.WriteData("fonoer.ls", file);
  auto engine = folders.Build();
  EXPECT_NE(engine->output_buffer.find("... max 100, kasutatud 100\r\n"), std::string::npos);
  EXPECT_TRUE(engine->tail_acceptable("t99", 1, 3));
  EXPECT_FALSE(engine->tail_acceptable("t100", 1, 4));
}

TEST(PatternMatchTest, BackwardAndForward) {
  common::CharClassTable classes(common::kAnalyserReader);
  classes.AddLine("K k p t");
  const struct {
    const char* word;
    const char* pattern;
    std::size_t position;
    bool anchored;
    bool backward;
    bool forward;
  } cases[] = {
      // word "kalamaja", position 4 is the last 'a' of "kala", 5 the 'm'.
      {"kalamaja", "la", 4, false, true, false},
      {"kalamaja", "ma", 5, false, false, true},
      {"kalamaja", "a", 4, false, true, true},       // both walks start on an 'a'
      {"kalamaja", "CW", 4, false, true, false},     // l a backwards; forward 'a' is no C
      {"kalamaja", "WC", 4, false, false, true},     // backwards a then l: no
      {"kalamaja", "kala", 4, true, true, false},    // anchored: the whole first part
      {"kalamaja", "ala", 4, true, false, false},    // anchored, a byte left over
      {"kalamaja", "ala", 4, false, true, false},
      {"kalamaja", "maja", 5, true, false, true},    // anchored: the whole rest
      {"kalamaja", "maj", 5, true, false, false},
      {"kalamaja", "l+_=?a", 4, false, true, false}, // markers stand for no byte
      {"kalamaja", "..", 4, false, true, true},      // '.' is any byte
      {"kalamaja", "K", 1, false, true, true},       // 'k' is in class K
      {"kalamaja", "Q", 1, false, false, false},     // an undefined class matches nothing
      {"kalamaja", "Ka", 2, false, true, false},
      {"kalamaja", "kalam", 4, false, false, false}, // runs past the word's start
      {"kalamaja", "majaX", 5, false, false, false}, // runs past the word's end
      {"kalamaja", "", 4, false, true, true},        // empty: matches everywhere
      {"kalamaja", "+_", 4, false, true, true},      // markers only: the same
      {"kalamaja", "", 4, true, false, false},       // but anchored needs the side used up
      {"kalamaja", "", 0, true, true, false},
      {"kalamaja", "", 9, true, false, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.pattern) + " at " + std::to_string(c.position));
    EXPECT_EQ(match_pattern_backward(c.word, c.pattern, c.position, c.anchored, classes), c.backward);
    EXPECT_EQ(match_pattern_forward(c.word, c.pattern, c.position, c.anchored, classes), c.forward);
  }
}

TEST(BoundaryTest, AllowedRulesFirstThenForbidden) {
  common::CharClassTable classes(common::kAnalyserReader);
  const struct {
    std::vector<std::string> rules;
    const char* word;
    std::size_t position;
    bool forbidden;
  } cases[] = {
      {{}, "kalamaja", 5, false},                       // no rules: every boundary allowed
      {{"a_m"}, "kalamaja", 5, true},
      {{"a_m"}, "kalamaja", 4, false},
      {{"la_ma"}, "kalamaja", 5, true},
      {{"^kala_maja$"}, "kalamaja", 5, true},           // both sides cover their parts
      {{"^ala_maja$"}, "kalamaja", 5, false},
      {{"^kala_maj$"}, "kalamaja", 5, false},
      {{"^kala_maj"}, "kalamaja", 5, true},
      {{"_m"}, "kalamaja", 5, true},                    // empty left side
      {{"_m"}, "kalaraja", 5, false},
      {{"W_C"}, "kalamaja", 5, true},                   // classes
      {{"C_C"}, "kalamaja", 5, false},
      {{"Q_m"}, "kalamaja", 5, false},                  // an undefined class
      {{"a_m", "a=m"}, "kalamaja", 5, false},           // allowed overrides forbidden
      {{"a=m", "a_m"}, "kalamaja", 5, false},           // whatever the file order
      {{"a_m", "la=mu"}, "kalamaja", 5, true},          // an allowed rule that does not match
      {{"a_m_a"}, "kalamaja", 5, true},                 // further markers in the right side
      {{"a+_m"}, "kalamaja", 5, false},                 // '+' first: a plus rule, no effect
      {{"a_?m"}, "kalamaja", 5, true},                  // '_' before '?': forbidden
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.rules.empty() ? std::string("(none)") : c.rules.front());
    EXPECT_EQ(boundary_forbidden(c.word, c.position, RulesFrom(c.rules), classes), c.forbidden);
  }
}

TEST(RuleFilesTest, LinesGoToTheListOfTheirFirstMarker) {
  RuleLists rules = RulesFrom({"a+b_c", "a_b?c", "a=b?c", "a?b", "abc", "^ab_cd$", "a=b=c"});
  ASSERT_EQ(rules.plus_rules.count(), 1);
  EXPECT_EQ(rules.plus_rules.rules()[0].left, "a+b_c");
  EXPECT_EQ(rules.plus_rules.rules()[0].right, "ab_c");  // '+' and '?' taken out
  ASSERT_EQ(rules.forbidden_rules.count(), 2);
  EXPECT_EQ(rules.forbidden_rules.rules()[0].left, "a");
  EXPECT_EQ(rules.forbidden_rules.rules()[0].right, "b?c");
  const ls_reeglityyp& anchored = rules.forbidden_rules.rules()[1];
  EXPECT_EQ(anchored.left, "ab");
  EXPECT_EQ(anchored.right, "cd");
  EXPECT_EQ(anchored.anchored_start, 1);
  EXPECT_EQ(anchored.anchored_end, 1);
  ASSERT_EQ(rules.allowed_rules.count(), 2);
  EXPECT_EQ(rules.allowed_rules.rules()[1].left, "a");
  EXPECT_EQ(rules.allowed_rules.rules()[1].right, "b=c");
  ASSERT_EQ(rules.query_rules.count(), 1);
  EXPECT_EQ(rules.query_rules.rules()[0].right, "ab");
  EXPECT_EQ(rules.exception_rules.count(), 0);
}

TEST(RuleFilesTest, AtMostFiveHundredRulesAList) {
  std::vector<std::string> lines(RuleList::kCapacity, "x_y");
  lines.push_back("a_m");  // the 501st: dropped
  RuleLists rules = RulesFrom(lines);
  EXPECT_EQ(rules.forbidden_rules.count(), RuleList::kCapacity);
  common::CharClassTable classes(common::kAnalyserReader);
  EXPECT_FALSE(boundary_forbidden("kalamaja", 5, rules, classes));
}

TEST(RuleFilesTest, TheThreeFilesThroughTheLoader) {
  EngineFolders folders;
  folders.WriteData("erandid.ls",
                    " algab tyhikuga\r\n"       // begins with a blank: empty, skipped
                    "[jaotis]\r\n"
                    "kala+maja seletus\r\n"     // cut before its first blank
                    "$\r\n"                     // empty once its anchor is off
                    "*****\r\n"
                    "hiljem\r\n");
  folders.WriteData("reeglid.ls",
                    "# kommentaar\r\n"
                    "; kommentaar\r\n"
                    "[jaotis]\r\n"
                    "  a_m  \r\n"
                    "*****\r\n"
                    "u_k\r\n");                 // after the end mark: not read
  folders.WriteData("kompo.ls", "s_r\r\n*****x\r\nt_t\r\n");  // "*****x" ends it too
  auto engine = folders.Build();
  const RuleLists& rules = engine->rule_lists;
  ASSERT_EQ(rules.exception_rules.count(), 2);
  EXPECT_EQ(rules.exception_rules.rules()[0].left, "kala+maja");
  EXPECT_EQ(rules.exception_rules.rules()[0].right, "kalamaja");
  EXPECT_EQ(rules.exception_rules.rules()[1].left, "");
  EXPECT_EQ(rules.exception_rules.rules()[1].anchored_end, 1);
  ASSERT_EQ(rules.forbidden_rules.count(), 2);
  EXPECT_EQ(rules.forbidden_rules.rules()[0].left, "a");
  EXPECT_EQ(rules.forbidden_rules.rules()[1].left, "s");
  EXPECT_TRUE(engine->boundary_forbidden("kalamaja", 5));
  EXPECT_FALSE(engine->boundary_forbidden("ukukuk", 2));
  // The log ends with the three files; no count line for them.
  const std::string log = engine->output_buffer;
  const std::string tail = "Avan: " + folders.data_folder() + "/erandid.ls\r\nAvan: " + folders.data_folder() +
                           "/reeglid.ls\r\nAvan: " + folders.data_folder() + "/kompo.ls\r\n";
  ASSERT_GE(log.size(), tail.size());
  EXPECT_EQ(log.substr(log.size() - tail.size()), tail);
}

TEST(RuleFilesTest, AMissingRuleFileIsSkipped) {
  EngineFolders folders;
  folders.WriteData("kompo.ls", "a_m\r\n");
  auto engine = folders.Build();
  EXPECT_EQ(engine->rule_lists.forbidden_rules.count(), 1);
  EXPECT_TRUE(engine->boundary_forbidden("kalamaja", 5));
}

TEST(RuleFilesTest, AnUnreadableRuleFileReadsAsEmpty) {
  EngineFolders folders;
  folders.WriteData("kompo.ls", "a_m\r\n");
  platform::testing::WriteBytes(folders.data_folder() + "/reeglid.ls", "");
  std::filesystem::remove(folders.data_folder() + "/reeglid.ls");
  std::filesystem::create_symlink("/proc/self/mem", folders.data_folder() + "/reeglid.ls");
  auto engine = folders.Build();
  EXPECT_NE(engine->output_buffer.find("/reeglid.ls\r\n"), std::string::npos);
  EXPECT_EQ(engine->rule_lists.forbidden_rules.count(), 1);
}

}  // namespace
}  // namespace sanvik
