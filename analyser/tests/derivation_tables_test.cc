// Tests of the derivation tables read from their lines: "der.exc" and
// "der.srt" rows, which rows "der.srt" can hold, the rules of "der-tab."
// with their tails and '=' references (checked against the plain scan on
// random tables), and the type lists taken apart.
#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "analyser/derivation_tables.h"

namespace sanvik {
namespace {

TEST(DerivationExceptionsTest, DerExcLines) {
  struct Case {
    const char* line;
    const char* base_type;
    const char* base_lemma;
    const char* shown_base;
    const char* key;
    const char* label;
    char flag;
  } cases[] = {
      {"27_V,kirjuta,kirjuta[ja],ja,*", "27_V", "kirjutama", "kirjuta", "kirjutaja", "ja", '*'},
      {"26_V,kirjuta,kirjuta[ja],ja,!", "26_V", "kirjuta", "kirjuta", "kirjutaja", "ja", '!'},
      {"41,a,a,b,!", "41", "ama", "a", "a", "b", '!'},
      {"9,a,a,b,!", "9", "ama", "a", "a", "b", '!'},  // "9" sorts after "27"
      {"17_S,ma'ja,ma'ja[ke],ke,", "17_S", "maja", "maja", "majake", "ke", ','},
      // Markers go from the end, three at most; every apostrophe, '[' and
      // ']' leaves the key.
      {"17_S,a,'a+b.c?d@e`[ke],ke,!", "17_S", "a", "'a+b.cde", "a+b.cdeke", "ke", '!'},
      {"17_S,a,x[y]z,ke", "17_S", "a", "x", "xyz", "", 'e'},  // no comma after the label
      {"17_S,a", "17_S", "", "", "", "", 'a'},
  };
  for (const Case& c : cases) {
    const drtype row = parse_der_exc_line(c.line);
    EXPECT_EQ(row.base_type, c.base_type) << c.line;
    EXPECT_EQ(row.base_lemma, c.base_lemma) << c.line;
    EXPECT_EQ(row.shown_base, c.shown_base) << c.line;
    EXPECT_EQ(row.key, c.key) << c.line;
    EXPECT_EQ(row.label, c.label) << c.line;
    EXPECT_EQ(row.flag, c.flag) << c.line;
  }
}

TEST(DerivationExceptionsTest, DerSrtLinesAreTakenAsWritten) {
  struct Case {
    const char* line;
    drtype row;
  } cases[] = {
      {"27_V,kirjutama,kirjuta,kirjutaja,ja,*", {"27_V", "kirjutama", "kirjuta", "kirjutaja", "ja", '*'}},
      {"27_V,ki'rj+,a[b,c,d,!x", {"27_V", "ki'rj+", "a[b", "c", "d", '!'}},  // no marker removal
      {"a,b,c,d,e,", {"a", "b", "c", "d", "e", '\0'}},
      {"a,b,c,d,e", {"a", "b", "c", "d", "", '\0'}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(parse_der_srt_line(c.line), c.row) << c.line;
  }
  EXPECT_EQ(der_srt_line(cases[0].row), cases[0].line);
}

TEST(DerivationExceptionsTest, RowsThatDerSrtCannotHold) {
  const drtype plain = {"27_V", "kirjutama", "kirjuta", "kirjutaja", "ja", '*'};
  EXPECT_TRUE(reads_back_as_written(plain));
  struct Case {
    const char* what;
    drtype row;
    bool stored;
  } cases[] = {
      {"0x1A opening the line ends the file", {"\x1A" "27_V", "a", "b", "c", "d", '!'}, false},
      {"0x1A inside a line is a byte", {"27_V", "\x1A" "a", "b", "c", "d", '!'}, true},
      {"a comma shifts the fields", {"27_V", "a,b", "b", "c", "d", '!'}, false},
      {"a comma in the label", {"27_V", "a", "b", "c", "d,e", '!'}, false},
      {"a LF splits the line", {"27_V", "a", "b\nc", "c", "d", '!'}, false},
      {"a CR is dropped", {"27_V", "a", "b", "c\r", "d", '!'}, false},
      {"leading blanks are trimmed", {" 27_V", "a", "b", "c", "d", '!'}, false},
      {"a blank flag is trimmed", {"27_V", "a", "b", "c", "d", ' '}, false},
      {"no flag", {"27_V", "a", "b", "c", "d", '\0'}, true},
      {"a comma flag", {"27_V", "a", "b", "c", "d", ','}, true},
      {"inner blanks stay", {"27_V ", "a b", " b", "c ", " d", '!'}, true},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(reads_back_as_written(c.row), c.stored) << c.what;
  }
  DerivationExceptions table;
  table.insert_sorted(plain);
  EXPECT_EQ(table.sorted_file_contents(), "27_V,kirjutama,kirjuta,kirjutaja,ja,*\r\n");
  table.insert_sorted(cases[0].row);
  EXPECT_FALSE(table.sorted_file_contents().has_value());
}

TEST(DerivationExceptionsTest, SortedByKeyEqualKeysInFileOrderFirstRowAnswers) {
  DerivationExceptions table;
  const char* lines[] = {"17_S,maja,maja[ke],ke,!", "27_V,kirjuta,kirjuta[ja],ja,!",
                         "17_S,maja,maja[kene],kene,*", "27_V,kirjuta,kirjuta[ja],xx,*",
                         "27_V,ela,ela[ja],ja,!"};
  for (const char* line : lines) ASSERT_TRUE(table.insert_sorted(parse_der_exc_line(line)));
  const char* keys[] = {"elaja", "kirjutaja", "kirjutaja", "majake", "majakene"};
  for (int n = 1; n <= 5; ++n) EXPECT_EQ(table.row(n).key, keys[n - 1]) << n;
  ASSERT_NE(table.find("kirjutaja"), nullptr);
  EXPECT_EQ(table.find("kirjutaja")->label, "ja");
  EXPECT_EQ(table.find("kirjuta"), nullptr);
  // The first row with the label, base type and base lemma decides.
  EXPECT_FALSE(table.excluded("ja", "27_V", "kirjutama"));
  EXPECT_TRUE(table.excluded("xx", "27_V", "kirjutama"));
  EXPECT_TRUE(table.excluded("kene", "17_S", "maja"));
  EXPECT_FALSE(table.excluded("kene", "17_S", "maja2"));

  DerivationExceptions full;
  for (int n = 0; n < DerivationExceptions::kCapacity; ++n) {
    ASSERT_TRUE(full.append(parse_der_exc_line("17_S,a,b,c,!")));
  }
  EXPECT_FALSE(full.append(parse_der_exc_line("17_S,a,b,c,!")));
  EXPECT_FALSE(full.insert_sorted(parse_der_exc_line("17_S,a,b,c,!")));
}

TEST(DerivationRulesTest, FieldsTailsAndComments) {
  DerivationRules rules;
  rules.read_lines({
      "  ja,ja,,27,%V  ",
      "# comment",
      "; comment",
      "",
      "us,us,t-a,27,%V",
      "ke,ke,W-,17,%S",
      "mine,mine,a/e-ta-x,33,%V",
      "x,y",  // too few commas: the text stays for the type list
  });
  struct Case {
    const char* suffix;
    const char* label;
    const char* condition;
    const char* tail;
    const char* type_list;
  } cases[] = {
      {"ja", "ja", "", "", "27,%V"},
      {"us", "us", "t", "a", "27,%V"},
      {"ke", "ke", "W", "", "17,%S"},
      {"mine", "mine", "a/e", "ta-x", "33,%V"},
      {"x", "", "", "", "y"},
  };
  ASSERT_EQ(rules.rules().size(), std::size(cases));
  for (size_t n = 0; n < std::size(cases); ++n) {
    const derrectype& rule = rules.rules()[n];
    EXPECT_EQ(rule.suffix, cases[n].suffix) << n;
    EXPECT_EQ(rule.label, cases[n].label) << n;
    EXPECT_EQ(rule.condition, cases[n].condition) << n;
    EXPECT_EQ(rule.tail, cases[n].tail) << n;
    EXPECT_EQ(*rule.type_list, cases[n].type_list) << n;
  }
  EXPECT_EQ(rules.with_suffix("us"), (std::vector<int>{1}));
  EXPECT_TRUE(rules.with_suffix("zz").empty());
}

TEST(DerivationRulesTest, ReferencesUpAndDownTheFile) {
  DerivationRules rules;
  rules.read_lines({
      "ja,ja,,27,%V",
      "kene,ke,,=ke,ke",  // down: the list as written...
      "ke,ke,,=ne,x",     // ...a reference that the same scan resolves further down
      "ne,x,,31,%S",
      "ja,x,,=ja,ja",     // up: the finished list
      "ne,ne,,=ke,ke",
      "q,q,,=zz,zz",      // matches nothing
      "r,r,,=r,r",        // itself
  });
  const char* lists[] = {"27,%V", "31,%S", "31,%S", "31,%S", "27,%V", "31,%S", "=zz,zz", "=r,r"};
  for (size_t n = 0; n < std::size(lists); ++n) {
    EXPECT_EQ(*rules.rules()[n].type_list, lists[n]) << n;
  }

  // A reference down to a rule whose own reference points up again: the
  // scan has passed that rule already, so the list stays a reference.
  rules.read_lines({"a,a,,17,%S", "b,b,,=c,c", "c,c,,=a,a"});
  EXPECT_EQ(*rules.rules()[1].type_list, "=a,a");
  EXPECT_EQ(*rules.rules()[2].type_list, "17,%S");
}

// The Part's scan, literally: for every rule whose list begins with '=',
// every rule from the first to the last in turn.
std::vector<std::string> PlainScan(std::vector<std::vector<std::string>> rules) {
  for (auto& rule : rules) {
    std::string& list = rule[2];
    if (list.empty() || list[0] != '=') continue;
    for (const auto& other : rules) {
      if (list == "=" + other[0] + "," + other[1]) list = std::string(other[2]);
    }
  }
  std::vector<std::string> lists;
  for (const auto& rule : rules) lists.push_back(rule[2]);
  return lists;
}

TEST(DerivationRulesTest, ReferencesGiveThePlainScansAnswersOnRandomTables) {
  std::mt19937 random(13);
  const char* names[] = {"a", "b", "c"};
  for (int round = 0; round < 3000; ++round) {
    const int count = 1 + static_cast<int>(random() % 12);
    std::vector<std::vector<std::string>> rules;
    std::vector<std::string> lines;
    for (int n = 0; n < count; ++n) {
      std::string suffix = names[random() % 3];
      std::string label = names[random() % 2];
      std::string list = random() % 3 == 0 ? std::to_string(10 + n) + ",%S"
                                           : "=" + std::string(names[random() % 3]) + "," +
                                                 names[random() % 3];
      lines.push_back(suffix + "," + label + ",," + list);
      rules.push_back({suffix, label, list});
    }
    DerivationRules table;
    table.read_lines(lines);
    std::vector<std::string> lists;
    for (const derrectype& rule : table.rules()) lists.push_back(*rule.type_list);
    ASSERT_EQ(lists, PlainScan(rules)) << ::testing::PrintToString(lines);
  }
}

// Rules that share one reference and stay unresolved: the scan of each rule
// matches every rule above it, one after another, so a literal walk costs
// the square of the table's length.
TEST(DerivationRulesTest, ReferencesThatMatchEveryRuleAboveLoadInOnePass) {
  std::mt19937 random(7);
  for (int round = 0; round < 200; ++round) {
    const int count = 50 + static_cast<int>(random() % 250);
    std::vector<std::vector<std::string>> rules;
    std::vector<std::string> lines;
    for (int n = 0; n < count; ++n) {
      const int kind = static_cast<int>(random() % 20);
      const std::string name = kind == 0 ? "b" : "a";
      const std::string list = kind == 1 ? "17,%S" : kind == 2 ? "=b,b" : "=a,a";
      lines.push_back(name + "," + name + ",," + list);
      rules.push_back({name, name, list});
    }
    DerivationRules table;
    table.read_lines(lines);
    std::vector<std::string> lists;
    for (const derrectype& rule : table.rules()) lists.push_back(*rule.type_list);
    ASSERT_EQ(lists, PlainScan(rules)) << ::testing::PrintToString(lines);
  }

  DerivationRules table;
  table.read_lines(std::vector<std::string>(300000, "a,a,,=a,a"));
  for (const derrectype& rule : table.rules()) ASSERT_EQ(*rule.type_list, "=a,a");
}

// A long list and many rules that refer to it, up and down the file: each
// holding a copy, and taking it apart again, would cost the list's length
// for every one of them.
TEST(DerivationRulesTest, RulesReferringToOneListShareIt) {
  std::string long_list;
  for (int n = 0; n < 100000; ++n) long_list += "17abc,";
  long_list += "%S";
  std::vector<std::string> lines(100000, "kene,kene,,=ke,ke");
  lines[50000] = "ke,ke,," + long_list;
  DerivationRules rules;
  rules.read_lines(lines);
  const derrectype& listed = rules.rules()[50000];
  EXPECT_EQ(*listed.type_list, long_list);
  ASSERT_EQ(listed.items->type_items.size(), 100000u);
  EXPECT_EQ(listed.items->part_of_speech, 'S');
  for (const derrectype& rule : rules.rules()) {
    ASSERT_EQ(rule.type_list, listed.type_list);
    ASSERT_EQ(rule.items, listed.items);
  }
}

TEST(DerivationRulesTest, TypeListsTakenApart) {
  struct Case {
    const char* list;
    std::vector<std::string> items;
    char part_of_speech;
  } cases[] = {
      {"27,28,%V", {"27", "28"}, 'V'},
      {"17ab,%S", {"17ab"}, 'S'},
      {"%A", {}, 'A'},
      {"27,x1,,4,41,%V", {"27", "41"}, 'V'},  // items without two digits left out
      {"27,%", {}, '\0'},                      // no letter: nothing
      {"27,%VS,x", {"27"}, 'V'},
      {"27%V", {}, '\0'},                      // an item without its comma
      {"27,28%V", {}, '\0'},
      {"27,28,", {}, '\0'},                    // no '%'
      {"", {}, '\0'},
      {"=ke,ke", {}, '\0'},                    // an unresolved reference
      {"=ke,%V", {}, '\0'},
  };
  for (const Case& c : cases) {
    const DerivationTypeList parsed = parse_derivation_type_list(c.list);
    EXPECT_EQ(parsed.type_items, c.items) << c.list;
    EXPECT_EQ(parsed.part_of_speech, c.part_of_speech) << c.list;
  }

  // A list of three million items is taken apart in one pass over it.
  std::string long_list;
  for (int n = 0; n < 3000000; ++n) long_list += n % 2 ? "17abc," : "x,";
  long_list += "%S";
  const DerivationTypeList parsed = parse_derivation_type_list(long_list);
  ASSERT_EQ(parsed.type_items.size(), 1500000u);
  EXPECT_EQ(parsed.type_items.front(), "17abc");
  EXPECT_EQ(parsed.type_items.back(), "17abc");
  EXPECT_EQ(parsed.part_of_speech, 'S');
}

}  // namespace
}  // namespace sanvik
