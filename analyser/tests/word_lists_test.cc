// The five word lists read from their lines: "osised.ls" into the first
// parts and their runs, "tervik.ls" and "indekl.ls" into the keyed lists,
// "osad.ls" into the two restriction lists, "yh_verb.ls" into the particle
// verbs; then the two load steps with their log lines, through an engine.
#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "analyser/tests/engine_testing.h"
#include "analyser/word_lists.h"
#include "platform/cp1257.h"

namespace sanvik {
namespace {

using platform::W;
using testing::EngineFolders;

std::vector<std::string> Texts(std::span<const std::string> entries) {
  return std::vector<std::string>(entries.begin(), entries.end());
}

TEST(FirstPartsTest, ReadingRules) {
  FirstParts parts;
  const int filled = parts.read_lines({
      "maja",
      "raamatu,kommentaar",   // the comma and nine bytes go, "r" stays
      "kooli,vana",           // the line ends sooner: all of it goes
      ",123456789#x",         // cut first, so '#' begins the line: a comment
      ",kommentaa",           // nothing left: skipped
      "# kommentaar",
      "; kommentaar",
      "",
      "  raud\t ",
      "  #tee",               // the test sees the blanks: an entry "#tee"
      std::string("puu\0", 4),
      "   ",                  // blanks only: an empty entry
      "mets",
  });
  const std::vector<std::string> expected = {"maja", "raamatur", "kooli", "raud", "#tee",
                                             "puu", "", "mets"};
  ASSERT_EQ(filled, static_cast<int>(expected.size()));
  for (std::size_t i = 0; i < expected.size(); ++i) {
    EXPECT_EQ(parts.entry(static_cast<int>(i) + 1), expected[i]) << "entry " << i + 1;
  }
  for (int n : {9, FirstParts::kCapacity, 0, -1, FirstParts::kCapacity + 1}) {
    EXPECT_EQ(parts.entry(n), "") << n;
  }
  parts.clear();
  EXPECT_EQ(parts.entry(1), "");
  EXPECT_TRUE(parts.group('m').empty());
}

TEST(FirstPartsTest, GroupsAreTheFirstRunOfAByteBeforeTheFirstEmptyEntry) {
  FirstParts parts;
  parts.read_lines({"maja", "maa", "raud", "raamatu", "mets", W("õue"), W("õhu"), "tee", "  ",
                    "kooli", "tee"});
  const struct {
    unsigned char byte;
    std::vector<std::string> run;
  } cases[] = {
      {'m', {"maja", "maa"}},       // "mets" stands apart and is never reached
      {'r', {"raud", "raamatu"}},
      {0xF5, {W("õue"), W("õhu")}},
      {'t', {"tee"}},
      {'k', {}},                     // only after the empty entry
      {'M', {}},                     // bytes, not letters: no case folding here
      {'x', {}},
      {' ', {}},
  };
  for (const auto& c : cases) EXPECT_EQ(Texts(parts.group(c.byte)), c.run) << c.byte;
}

TEST(FirstPartsTest, TenThousandEntriesAtMost) {
  std::vector<std::string> lines;
  for (int i = 0; i < FirstParts::kCapacity + 50; ++i) lines.push_back("a" + std::to_string(i));
  FirstParts parts;
  EXPECT_EQ(parts.read_lines(lines), FirstParts::kCapacity);
  EXPECT_EQ(parts.entry(FirstParts::kCapacity), "a9999");
  EXPECT_EQ(parts.group('a').size(), static_cast<std::size_t>(FirstParts::kCapacity));
}

TEST(KeyedWordListTest, IndeclinableLines) {
  KeyedWordList list;
  list.read_indeclinable_lines({
      "ja 00_J",
      "nagu 00_D >",
      "kui 00_J 00_D >",               // " >": the first token of the rest only
      "ka 00_D,00_J vt ka",            // no " >": the whole rest
      W("üle+üldse 00_D"),
      "o'key 00_I",
      W("ÕHTUTI 00_D"),
      W("Šahh 00_I"),
      "  eile   00_D  ",               // trimmed, then the rest after the first blank
      "sest",                          // no blank: no type
      "seal 00_D>",                    // '>' without a blank before it
      "# ei 00_D",
      "; aga 00_J",
      "+ 00_D",                        // an empty key is not stored
      "ja 00_X",                       // the first line of a key wins
      "JA 00_Y",
  });
  const struct {
    std::string key;
    std::string written_form;
    std::string type_code;
    int continue_analysis;
  } cases[] = {
      {"ja", "ja", "00_J", 0},
      {"Ja", "ja", "00_J", 0},
      {"nagu", "nagu", "00_D", 1},
      {"kui", "kui", "00_J", 1},
      {"ka", "ka", "00_D,00_J vt ka", 0},
      {W("üleüldse"), W("üle+üldse"), "00_D", 0},
      {W("ÜLEÜLDSE"), W("üle+üldse"), "00_D", 0},
      {"okey", "okey", "00_I", 0},
      {W("õhtuti"), W("ÕHTUTI"), "00_D", 0},
      {W("šahh"), W("Šahh"), "00_I", 0},
      {"eile", "eile", "  00_D", 0},
      {"sest", "sest", "", 0},
      {"seal", "seal", "00_D>", 0},
  };
  for (const auto& c : cases) {
    const Tyllesodi* entry = list.find(c.key);
    ASSERT_NE(entry, nullptr) << c.key;
    EXPECT_EQ(entry->written_form, c.written_form) << c.key;
    EXPECT_EQ(entry->type_code, c.type_code) << c.key;
    EXPECT_EQ(entry->continue_analysis, c.continue_analysis) << c.key;
  }
  for (const std::string& key : std::vector<std::string>{"#", "# ei", "aga", "", W("üle+üldse"), "o'key"}) {
    EXPECT_EQ(list.find(key), nullptr) << key;
  }
  EXPECT_EQ(list.size(), 11u);
}

TEST(KeyedWordListTest, FixedCompoundLines) {
  KeyedWordList list;
  list.read_fixed_compound_lines({
      "maja+uks 22_S",
      "raud'tee+jaam 22_S",
      "vana+ema  17_S",      // the rest after the first blank
      "kooli+maja",          // no blank: an empty key, never found
      "MAJA+UKS 01_S",       // same key ignoring case: dropped
      "# raamatu+kogu 11_S",
  });
  const struct {
    std::string key;
    const char* type_code;
  } cases[] = {
      {"maja+uks", "22_S"},
      {"Maja+Uks", "22_S"},
      {"raudtee+jaam", "22_S"},
      {"vana+ema", " 17_S"},
  };
  for (const auto& c : cases) {
    const Tyllesodi* entry = list.find(c.key);
    ASSERT_NE(entry, nullptr) << c.key;
    EXPECT_EQ(entry->type_code, c.type_code) << c.key;
    EXPECT_EQ(entry->written_form, "") << c.key;
  }
  for (const char* key : {"raud'tee+jaam", "kooli+maja", "", "raamatu+kogu", "# raamatu+kogu"}) {
    EXPECT_EQ(list.find(key), nullptr) << key;
  }
  EXPECT_EQ(list.size(), 3u);
}

TEST(KeyedWordListTest, AddKeepsTheFirstEntryOfAKey) {
  KeyedWordList list;
  EXPECT_TRUE(list.add(W("õun"), {"a", "1", 0}));
  EXPECT_FALSE(list.add(W("ÕUN"), {"b", "2", 1}));
  EXPECT_FALSE(list.add("", {"c", "3", 0}));
  ASSERT_NE(list.find(W("Õun")), nullptr);
  EXPECT_EQ(list.find(W("Õun"))->written_form, "a");
  EXPECT_EQ(list.find(std::string_view("\xF5un\0", 4)), nullptr);  // the NUL is a byte of the key
  list.clear();
  EXPECT_EQ(list.find(W("õun")), nullptr);
}

// (key, required type, tail type, required form) of every row a lookup gives.
struct Row {
  std::string key, required_type, tail_type, required_form;
  bool operator==(const Row&) const = default;
};

std::vector<Row> Rows(const RestrictionList& list, std::string_view key) {
  std::vector<Row> rows;
  for (const RestrictionRow& r : list.rows(key)) {
    rows.push_back({r.key, r.restriction.required_type, r.restriction.tail_type,
                    r.restriction.required_form});
  }
  return rows;
}

const std::vector<std::string> kPartLines = {
    "# osad.ls",
    "maja S,A,V",
    "raamatu S muu tekst",             // further tokens ignored
    "  kooli S,,A  ",                  // an empty item is a row of its own
    "raud",                            // no types: one empty row
    "tee'/ S",                         // ''' and '/' taken out of the key
    "Maa S",                           // a capital
    "+uks 22_S S,A sg-gen--,pl-gen--,sg-nom--",
    "+jaam 22_S S",                    // no forms: one empty form
    " +/ema 17_S A sg-gen--",          // trimmed first, so it is a second-part row
    "; +kommentaar 22_S S sg-gen--",
    "maja J",                          // equal keys are all kept, in file order
};

TEST(RestrictionListTest, FirstPartRows) {
  RestrictionList list;
  list.read_lines(kPartLines, RestrictionList::Rows::kFirstPart);
  EXPECT_EQ(list.size(), 11u);
  const struct {
    std::string key;
    std::string stored_key;                   // the key of the rows found
    std::vector<std::string> required_types;  // of the rows found
  } cases[] = {
      {"maja", "maja", {"S", "A", "V", "J"}},
      {"raamatu", "raamatu", {"S"}},
      {"kooli", "kooli", {"S", "", "A"}},
      {"raud", "raud", {""}},
      {"tee", "tee", {"S"}},
      {"Maa", "Maa", {"S"}},
      // The first row counts on its match ignoring case, the rows after it
      // only while they match exactly.
      {"maa", "Maa", {"S"}},
      {"MAJA", "maja", {"S"}},
      {"uks", "", {}},  // second-part rows are not taken
      {"maj", "", {}},
  };
  for (const auto& c : cases) {
    std::vector<Row> expected;
    for (const std::string& type : c.required_types) expected.push_back({c.stored_key, type, "", ""});
    EXPECT_EQ(Rows(list, c.key), expected) << c.key;
  }
}

TEST(RestrictionListTest, SecondPartRowsAreSplitIntoPairs) {
  RestrictionList list;
  list.read_lines(kPartLines, RestrictionList::Rows::kSecondPart);
  EXPECT_EQ(list.size(), 8u);
  const struct {
    std::string key;
    std::vector<Row> rows;
  } cases[] = {
      {"uks",
       {{"uks", "S", "22_S", "sg-gen--"}, {"uks", "S", "22_S", "pl-gen--"},
        {"uks", "S", "22_S", "sg-nom--"}, {"uks", "A", "22_S", "sg-gen--"},
        {"uks", "A", "22_S", "pl-gen--"}, {"uks", "A", "22_S", "sg-nom--"}}},
      {"jaam", {{"jaam", "S", "22_S", ""}}},
      {"ema", {{"ema", "A", "17_S", "sg-gen--"}}},
      {"maja", {}},
      {"kommentaar", {}},
  };
  for (const auto& c : cases) EXPECT_EQ(Rows(list, c.key), c.rows) << c.key;
}

// 3,000 types by 3,000 forms ask for nine million rows: the list stops at
// its byte budget, keeps the pairs in file order up to there, and takes no
// later line.
TEST(RestrictionListTest, AListStopsAtItsByteBudget) {
  std::string types, forms;
  for (int i = 0; i < 3000; ++i) {
    types += (i ? "," : "") + ("t" + std::to_string(i));
    forms += (i ? "," : "") + ("f" + std::to_string(i));
  }
  RestrictionList list;
  list.read_lines({"+uks 22_S " + types + " " + forms, "+ema 17_S A sg-gen--"},
                  RestrictionList::Rows::kSecondPart);
  const std::span<const RestrictionRow> rows = list.rows("uks");
  ASSERT_GT(rows.size(), 3000u);
  EXPECT_LT(rows.size() * sizeof(RestrictionRow), RestrictionList::kMaxBytes);
  EXPECT_EQ(rows.size(), list.size());
  EXPECT_EQ(rows[3000].restriction.required_type, "t1");
  EXPECT_EQ(rows[3000].restriction.required_form, "f0");
  EXPECT_TRUE(list.rows("ema").empty());
  list.clear();
  list.read_lines({"+ema 17_S A sg-gen--"}, RestrictionList::Rows::kSecondPart);
  EXPECT_EQ(list.rows("ema").size(), 1u);
}

TEST(ParticleVerbsTest, ReadingRulesAndLookups) {
  ParticleVerbs verbs;
  verbs.read_lines({W("ära_minema"), W("läbi+lugema"), " kokku_ ", "#ette_võtma", "_# x",
                    W("ÄRA+MINEMA"), ""});
  EXPECT_EQ(verbs.size(), 4u);
  for (std::string text : {W("ära+minema"), W("ÄRA+Minema"), W("läbi+lugema"), std::string("kokku+"),
                           std::string("+# x")}) {
    EXPECT_TRUE(verbs.contains(text)) << text;
  }
  for (std::string text : {W("ära_minema"), W("ära+"), W("ette+võtma"), std::string("kokku")}) {
    EXPECT_FALSE(verbs.contains(text)) << text;
  }
}

// ---- Through an engine -----------------------------------------------------

// The log from the line of "osised.ls" to the line of "yh_verb.ls".
std::vector<std::string> ListLogLines(const Engine& engine) {
  const std::vector<std::string> lines = testing::LogLines(engine.output_buffer);
  auto from = std::find_if(lines.begin(), lines.end(),
                           [](const std::string& l) { return l.find("osised.ls") != std::string::npos; });
  auto to = std::find_if(from, lines.end(),
                         [](const std::string& l) { return l.find("yh_verb.ls") != std::string::npos; });
  return std::vector<std::string>(from, to == lines.end() ? to : to + 1);
}

// What ListLogLines gives when all five files are found in `folder`.
std::vector<std::string> FoundListsLog(const std::string& folder, int first_parts,
                                       int first_part_rows, int second_part_rows) {
  const std::string at = "Avan: " + folder + "/";
  return {at + "osised.ls",
          "... max 10000, kasutatud " + std::to_string(first_parts),
          at + "tervik.ls",
          at + "indekl.ls",
          at + "osad.ls",
          "...esikomponente tuli " + std::to_string(first_part_rows),
          "...tagakomponente tuli " + std::to_string(second_part_rows),
          at + "yh_verb.ls"};
}

TEST(WordListLoadTest, FilesFoundFillTheListsAndLogTheirCounts) {
  EngineFolders folders;
  folders.WriteData("osised.ls", "maja\r\nraamatu\r\n# x\r\n   \r\nkooli\r\n");
  folders.WriteData("tervik.ls", "maja+uks 22_S\r\n");
  folders.WriteData("indekl.ls", "ja 00_J\r\n\x1A" "ei 00_D\r\n");  // 0x1A ends the file
  folders.WriteData("osad.ls", std::string("maja S,A\r\n+uks 22_S S,A sg-gen--,pl-gen--\r\n"));
  folders.WriteData("yh_verb.ls", W("ära_minema\r\n"));
  auto engine = folders.Build();
  EXPECT_EQ(ListLogLines(*engine), FoundListsLog(folders.data_folder(), 4, 2, 4));
  EXPECT_EQ(Texts(engine->first_parts.group('k')), std::vector<std::string>());
  EXPECT_EQ(engine->first_parts.entry(3), "");
  ASSERT_NE(engine->fixed_compounds.find("MAJA+UKS"), nullptr);
  ASSERT_NE(engine->indeclinables.find("ja"), nullptr);
  EXPECT_EQ(engine->indeclinables.find("ei"), nullptr);
  EXPECT_EQ(engine->first_part_restrictions.rows("maja").size(), 2u);
  EXPECT_EQ(engine->second_part_restrictions.rows("uks").size(), 4u);
  EXPECT_TRUE(engine->particle_verbs.contains(W("ära+minema")));
  EXPECT_TRUE(engine->first_components.empty());
}

// A file that exists but fails on every read (a link to /proc/self/mem) is
// read as empty: the count lines show 0 and the load goes on.
TEST(WordListLoadTest, UnreadableFilesReadAsEmpty) {
  EngineFolders folders;
  for (const char* name : {"osised.ls", "tervik.ls", "indekl.ls", "osad.ls", "yh_verb.ls"}) {
    std::filesystem::create_symlink("/proc/self/mem", folders.data_folder() + "/" + name);
  }
  auto engine = folders.Build();
  EXPECT_EQ(ListLogLines(*engine), FoundListsLog(folders.data_folder(), 0, 0, 0));
  EXPECT_EQ(engine->indeclinables.size(), 0u);
  EXPECT_EQ(engine->particle_verbs.size(), 0u);
}

// Lines of any length, NUL bytes and lone CRs are read without harm, and a
// long key times many pairs stays within the restriction list's budget.
TEST(WordListLoadTest, HostileLinesAreReadSafely) {
  EngineFolders folders;
  const std::string long_word(200000, 'a');
  const std::string nul("\0\0", 2);
  folders.WriteData("osised.ls", long_word + "\r\n," + nul + "\r\n" + nul + "maja" + nul + "\n");
  folders.WriteData("indekl.ls", long_word + " 00_D >\r\n\r\r\n" + "ja" + nul + "x 00_J\r");
  folders.WriteData("osad.ls",
                    "+" + long_word + " 22_S " + std::string(5000, ',') + " ,\n" + nul + "maja" + nul + "\n");
  folders.WriteData("tervik.ls", std::string(100000, ' ') + "x\n");
  folders.WriteData("yh_verb.ls", std::string(100000, '_') + "\n");
  auto engine = folders.Build();
  EXPECT_EQ(engine->first_parts.entry(1), long_word);
  EXPECT_EQ(engine->first_parts.entry(2), "maja");
  ASSERT_NE(engine->indeclinables.find(long_word), nullptr);
  EXPECT_EQ(engine->indeclinables.find(long_word)->continue_analysis, 1);
  EXPECT_NE(engine->indeclinables.find("ja" + nul + "x"), nullptr);
  EXPECT_FALSE(engine->second_part_restrictions.rows(long_word).empty());  // up to the budget
  EXPECT_EQ(engine->first_part_restrictions.size(), 1u);
  EXPECT_EQ(engine->fixed_compounds.size(), 0u);
  EXPECT_TRUE(engine->particle_verbs.contains(std::string(100000, '+')));
}

}  // namespace
}  // namespace sanvik
