// Tests of derivation through an engine with the outside services faked:
// the splits and the order of the lines, '*' rows, refused analyses written
// before their derivations, the dictionary test, broken type lists and long
// stems; and the loading of the derivation tables, with "der.srt" written,
// preferred, rebuilt, and never written when it would not read back.
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "analyser/engine.h"
#include "analyser/tests/engine_testing.h"
#include "analyser/tests/fake_services.h"
#include "platform/testing/temp_dir.h"

namespace sanvik {
namespace {

using platform::testing::ReadBytes;
using testing::Ask;
using testing::Lines;

// Each test writes files into folders_ and then calls Load. services_ is one fake shared by every
// engine Load builds, so answers set before or after Load both reach the engine.
class DerivationTest : public ::testing::Test {
 protected:
  // Builds the engine over the files written so far.
  Engine& Load() {
    // Each Load replaces the previous engine, and the new engine queries services_ through this
    // pointer.
    engine_ = folders_.Build(/*with_variable=*/true, &services_);
    return *engine_;
  }

  // The lines derivation writes for `lemma`, found by inflection in
  // `word` with `type_code` and written (accepted) or refused.
  std::vector<std::string> Derive(const std::string& lemma, bool accepted = true,
                                  const std::string& word = "") {
    // The buffer is cleared first so the result holds only this call's lines. current_word falls
    // back to the lemma when no inflected word is given.
    engine_->output_buffer.clear();
    engine_->current_word = word.empty() ? lemma : word;
    // The record is filled as a main analysis would leave it, with a fixed form "sg_n" and type
    // "01_S"; derivation splits its lemma.
    sanvikblokk record;
    record.word = engine_->current_word;
    record.shown_stem = lemma;
    record.form_code = "sg_n";
    record.lemma = lemma;
    record.type_code = "01_S";
    // A refused record is also stored as pending, which is where the refused analysis comes from
    // that is written with '?' before each derived line.
    engine_->main_analysis_accepted = accepted ? 1 : 0;
    if (!accepted) engine_->pending_analysis = record;
    engine_->analyse_derivation(record);
    return Lines(engine_->output_buffer);
  }

  // The lemma service answers `candidates` for `stem` under `type`; each
  // candidate lemma has `types` and stands in the lemma tree with them.
  void Base(const std::string& stem, int type, const std::string& candidates,
            const std::vector<std::pair<std::string, std::string>>& lemma_types) {
    // Candidates are '|'-separated, and each lemma's types are '|'-separated codes. The tree is
    // filled separately by InTree, because a base counts only if its code stands there.
    services_.lemmas[{stem, type, ""}] = candidates;
    for (const auto& [lemma, types] : lemma_types) services_.types[lemma] = types;
  }
  void InTree(const std::string& lemma, const std::string& code) {
    engine_->lemma_tree.Insert(lemma, code);
  }

  // Each call starts the rule table over from these lines.
  void Rules(const std::vector<std::string>& lines) { engine_->derivation_rules.read_lines(lines); }
  void Exceptions(const std::vector<std::string>& lines) {
    // The table is cleared first so the rows of one case never reach the next. insert_sorted keeps
    // equal keys in the order given, as a der.exc load does.
    engine_->derivation_exceptions.clear();
    for (const std::string& line : lines) {
      engine_->derivation_exceptions.insert_sorted(parse_der_exc_line(line));
    }
  }

  std::vector<std::string> FilesIn(const std::string& folder) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
      names.push_back(entry.path().filename().string());
    }
    // Sorted so the comparison does not depend on the order in which the directory is listed.
    std::sort(names.begin(), names.end());
    return names;
  }

  testing::EngineFolders folders_;
  testing::FakeServices services_;
  // Declared last, so it is destroyed before services_ and folders_, which the engine uses.
  std::unique_ptr<Engine> engine_;
};

// Every suffix gets a rule, and every prefix is a base with candidate, types and tree entry, so
// the only limits left are the engine's own. For a 12-letter lemma this gives the suffixes of 8
// down to 1 letters, that is bases of 4 to 11 letters. For 9 letters the 8-letter suffix would
// need the one-letter base "a", so it is not tried. "ab" gives nothing.
TEST_F(DerivationTest, SplitsRunFromTheLongestSuffixOfAtMostEight) {
  struct Case {
    const char* lemma;
    std::vector<std::string> bases;
  } cases[] = {
      {"abcdefghijkl", {"abcd", "abcde", "abcdef", "abcdefg", "abcdefgh", "abcdefghi", "abcdefghij", "abcdefghijk"}},
      {"abcdefghi", {"ab", "abc", "abcd", "abcde", "abcdef", "abcdefg", "abcdefgh"}},
      {"abc", {"ab"}},
      {"ab", {}},
  };
  for (const Case& c : cases) {
    // A fresh engine for each lemma, so rules and tree entries from the previous case do not add
    // lines.
    Load();
    const std::string lemma = c.lemma;
    std::vector<std::string> rules;
    for (size_t base = 1; base < lemma.size(); ++base) {
      const std::string suffix = lemma.substr(base);
      rules.push_back(suffix + "," + suffix + ",,17,%S");
      Base(lemma.substr(0, base), 17, lemma.substr(0, base), {{lemma.substr(0, base), "17_S"}});
      InTree(lemma.substr(0, base), "17_S");
    }
    Rules(rules);
    std::vector<std::string> expected;
    for (const std::string& base : c.bases) {
      expected.push_back("\"" + lemma + " %" + base + "  )" + lemma.substr(base.size()) + "  <" +
                         base + " ;17_S");
    }
    EXPECT_EQ(Derive(lemma), expected) << lemma;
  }
}

TEST_F(DerivationTest, LinesFollowExceptionSplitRuleItemCandidateAndCode) {
  Load();
  Exceptions({"27_V,kirjuta,kirjuta[ja],ex,!"});
  Rules({
      "aja,a,,27,%V",
      "aja,e,t-a,27,%V",  // base "kirjut" with the tail "a"
      "ja,b,,27,28,%V",
      "ja,d,t,27,%V",     // "kirjuta" does not end in 't'
      "ja,c,,27,%V",
  });
  // For "kirjut" under 27, only "kirjutama" with 27_V and 27_VA survives: 27_S has the wrong part
  // of speech, and 28_V has the wrong item.
  Base("kirjut", 27, "kirjuta", {{"kirjutama", "27_V|27_S|28_V|27_VA"}});
  Base("kirjuta", 27, "kirjuta|kirjut(x)", {{"kirjutma", "27_V"}});
  Base("kirjuta", 28, "kirjuta", {});
  for (const char* code : {"27_V", "28_V", "27_VA"}) InTree("kirjutama", code);
  InTree("kirjutma", "27_V");
  // Trace: the exception row comes first. Then comes the split "aja": rule a gives base "kirjut",
  // and rule e's condition 't' holds, so its tail gives "kirjuta", with candidates kirjutama and
  // kirjutma. Then comes the split "ja": rule b runs item 27 before 28, rule d fails its condition
  // 't', and rule c follows. Within a rule the order is item, then candidate, then code.
  EXPECT_EQ(Derive("kirjutaja"), (std::vector<std::string>{
                                     "\"kirjutaja %kirjuta  )ex  <kirjutama ;27_V",
                                     "\"kirjutaja %kirjut  )a  <kirjutama ;27_V",
                                     "\"kirjutaja %kirjut  )a  <kirjutama ;27_VA",
                                     "\"kirjutaja %kirjuta  )e  <kirjutama ;27_V",
                                     "\"kirjutaja %kirjuta  )e  <kirjutama ;27_VA",
                                     "\"kirjutaja %kirjuta  )e  <kirjutma ;27_V",
                                     "\"kirjutaja %kirjuta  )b  <kirjutama ;27_V",
                                     "\"kirjutaja %kirjuta  )b  <kirjutama ;27_VA",
                                     "\"kirjutaja %kirjuta  )b  <kirjutma ;27_V",
                                     "\"kirjutaja %kirjuta  )b  <kirjutama ;28_V",
                                     "\"kirjutaja %kirjuta  )c  <kirjutama ;27_V",
                                     "\"kirjutaja %kirjuta  )c  <kirjutama ;27_VA",
                                     "\"kirjutaja %kirjuta  )c  <kirjutma ;27_V",
                                 }));
}

TEST_F(DerivationTest, StarRowsEndTheAnalysisAndExcludeTheirBase) {
  const std::string exception_line = "\"kirjutaja %kirjuta  )ex  <kirjutama ;27_V";
  const std::string rule_line = "\"kirjutaja %kirjuta  )ja  <kirjutama ;27_V";
  struct Case {
    const char* what;
    std::vector<std::string> rows;
    std::vector<std::string> lines;
  } cases[] = {
      {"a '*' row for the lemma", {"27_V,kirjuta,kirjuta[ja],ex,*"}, {exception_line}},
      {"the same row unflagged", {"27_V,kirjuta,kirjuta[ja],ex,!"}, {exception_line, rule_line}},
      {"only the first row of a key",
       {"27_V,kirjuta,kirjuta[ja],ex,!", "27_V,muu,kirjuta[ja],ex2,*"},
       {exception_line, rule_line}},
      {"a '*' row for the rule's label, base type and base lemma",
       {"27_V,kirjuta,maja[ke],ja,*"},
       {}},
      {"the first row of that combination decides",
       {"27_V,kirjuta,maja[ke],ja,!", "27_V,kirjuta,tuba[ke],ja,*"},
       {rule_line}},
      {"another label", {"27_V,kirjuta,maja[ke],jaa,*"}, {rule_line}},
  };
  // Rules, lemma service and tree are shared by all cases; only the exception rows change.
  Load();
  Rules({"ja,ja,,27,%V"});
  Base("kirjuta", 27, "kirjuta", {{"kirjutama", "27_V"}});
  InTree("kirjutama", "27_V");
  for (const Case& c : cases) {
    Exceptions(c.rows);
    EXPECT_EQ(Derive("kirjutaja"), c.lines) << c.what;
  }
}

TEST_F(DerivationTest, ARefusedAnalysisIsWrittenWithQuestionMarkBeforeEachDerivation) {
  folders_.WriteData("form-tab", "le,sg_all,,01\n");
  folders_.WriteData("der.exc", "27_V,kirjuta,kirjuta[ja],ex,!\n");
  folders_.WriteData("der-tab", "ja,ja,,27,%V\nja,ja2,,27,%V\n");
  services_.lemmas[{"kirjutaja", 1, ""}] = "kirjutaja";
  services_.types["kirjutaja"] = "01_S";
  Base("kirjuta", 27, "kirjuta", {{"kirjutama", "27_V"}});
  Load();
  InTree("kirjutama", "27_V");
  // The analysis of "kirjutaja" is refused while the lemma is absent from the tree. The refused
  // line is then repeated with '?' before every derived line.
  engine_->sea_sqnastikuga(1);
  const std::string analysis = "kirjutajale =kirjutaja  (sg_all  >kirjutaja !01_S";
  EXPECT_EQ(Lines(Ask(*engine_, "kirjutajale").text),
            (std::vector<std::string>{
                "?" + analysis,
                "\"kirjutaja %kirjuta  )ex  <kirjutama ;27_V",
                "?" + analysis,
                "\"kirjutaja %kirjuta  )ja  <kirjutama ;27_V",
                "?" + analysis,
                "\"kirjutaja %kirjuta  )ja2  <kirjutama ;27_V",
            }));
  // After the query, current_word holds the word as asked, not the lemma derivation worked on.
  EXPECT_EQ(engine_->current_word, "kirjutajale");

  // Once "kirjutaja" stands in the tree, the main line is written once without '?' and the derived
  // lines follow it.
  InTree("kirjutaja", "01_S");
  engine_->sea_sqnastikuga(1);  // empties the result cache
  EXPECT_EQ(Lines(Ask(*engine_, "kirjutajale").text),
            (std::vector<std::string>{
                analysis,
                "\"kirjutaja %kirjuta  )ex  <kirjutama ;27_V",
                "\"kirjutaja %kirjuta  )ja  <kirjutama ;27_V",
                "\"kirjutaja %kirjuta  )ja2  <kirjutama ;27_V",
            }));
}

TEST_F(DerivationTest, TheBaseMustStandInTheLemmaTreeInEveryPass) {
  Load();
  Rules({"ja,ja,,27,%V", "ke,ke,,80,%S"});
  Base("kirjuta", 27, "kirjuta", {{"kirjutama", "27_V"}});
  Base("maja", 80, "maja", {{"maja", "80_S"}});  // shown as 11_S~09_S, looked up as it is
  struct Case {
    const char* lemma;
    const char* base_lemma;
    const char* tree_code;  // the base's pair in the lemma tree, if any
    bool guess_pass;
    std::vector<std::string> lines;
  } cases[] = {
      {"kirjutaja", "kirjutama", nullptr, false, {}},
      {"kirjutaja", "kirjutama", nullptr, true, {}},
      {"kirjutaja", "kirjutama", "27_V", false, {"\"kirjutaja %kirjuta  )ja  <kirjutama ;27_V"}},
      {"kirjutaja", "kirjutama", "27_V", true, {"?\"kirjutaja %kirjuta  )ja  <kirjutama ;27_V"}},
      {"majake", "maja", "11_S", false, {}},
      {"majake", "maja", "80_S", false, {"\"majake %maja  )ke  <maja ;11_S~09_S"}},
  };
  for (const Case& c : cases) {
    // The tree is emptied so that each case sees only its own base entry.
    engine_->lemma_tree.Free();
    if (c.tree_code != nullptr) InTree(c.base_lemma, c.tree_code);
    // In the guess pass a derived line is written with a leading '?'; without the tree entry,
    // neither pass writes one.
    engine_->guess_pass = c.guess_pass ? 1 : 0;
    EXPECT_EQ(Derive(c.lemma), c.lines) << c.lemma << " " << c.guess_pass;
  }
  // Restores the default so the engine is left as Load built it.
  engine_->guess_pass = 0;
}

TEST_F(DerivationTest, TypeItemsPartOfSpeechAndVerbLemmas) {
  Load();
  Rules({"x,v,,27,%V", "x,f,,41,%S", "x,n,,26,%S", "x,p,,17,%S"});
  Base("ab", 27, "ab", {{"abma", "27_V"}});
  Base("ab", 41, "ab", {{"ab", "41_S|26_S|17_AS|17|17_SA"}});
  Base("ab", 26, "ab", {});
  Base("ab", 17, "ab", {});
  for (const char* code : {"41_S", "26_S", "17_AS", "17", "17_SA"}) InTree("ab", code);
  InTree("abma", "27_V");
  // Of the codes for "ab", item 17 keeps only 17_SA. 17_AS begins with 'A', and bare "17" has no
  // letters.
  EXPECT_EQ(Derive("abx"), (std::vector<std::string>{
                               "\"abx %ab  )v  <abma ;27_V",   // 27 to 40: "ma"
                               "\"abx %ab  )f  <ab ;41_S",     // 41 asks the lemma service too
                               "\"abx %ab  )n  <ab ;26_S",
                               "\"abx %ab  )p  <ab ;17_SA",    // the letters must begin with 'S'
                           }));
  // Each of the four rules has one item and makes one call to the lemma service. The verb item 27
  // looks up its types under "abma", the stem with "ma" appended.
  EXPECT_EQ(services_.create_lemma_calls, 4);
  EXPECT_NE(std::find(services_.find_types_calls.begin(), services_.find_types_calls.end(), "abma"),
            services_.find_types_calls.end());
}

TEST_F(DerivationTest, BrokenTypeListsAreSkippedAndTheAnalysisGoesOn) {
  folders_.WriteData("form-tab", ",sg_n,,01\n");
  folders_.WriteData("der-tab",
                     "ja,a,,27%V\n"       // an item without its comma
                     "ja,b,,=zz,zz\n"     // an unresolved reference
                     "ja,c,,\n"           // empty
                     "ja,d,,x7,,27,%V\n"  // items that do not begin with two digits
                     "ja,e,,27,%\n"       // no part-of-speech letter
                     "ja,f,,27,%V\n");
  services_.lemmas[{"kirjutaja", 1, ""}] = "kirjutaja";
  services_.types["kirjutaja"] = "01_S";
  Base("kirjuta", 27, "kirjuta", {{"kirjutama", "27_V"}});
  Load();
  InTree("kirjutama", "27_V");
  // Only rule d (where "x7" and the empty item are dropped and 27 is kept) and rule f yield lines;
  // the other broken lists are skipped without stopping the analysis.
  const std::vector<std::string> expected = {
      "kirjutaja =kirjutaja  (sg_n  >kirjutaja !01_S",
      "\"kirjutaja %kirjuta  )d  <kirjutama ;27_V",
      "\"kirjutaja %kirjuta  )f  <kirjutama ;27_V",
  };
  EXPECT_EQ(Lines(Ask(*engine_, "kirjutaja").text), expected);
  EXPECT_EQ(engine_->busy, 0);
  // Asking again after the cache is emptied shows the skip gives the same answer when recomputed,
  // not only from the cache.
  engine_->clear_result_cache();
  EXPECT_EQ(Lines(Ask(*engine_, "kirjutaja").text), expected);
}

TEST_F(DerivationTest, AStemLongerThanTheLemmaServiceTakesIsSkipped) {
  Load();
  const std::string long_tail(kMaxStemLength, 'a');
  // The first rule's tail lengthens the stem to more than kMaxStemLength, so no lemma call is made
  // for it. The single call counted comes from the plain "ja" rule.
  Rules({"ja,long,-" + long_tail + ",27,%V", "ja,ja,,27,%V"});
  Base("kirjuta", 27, "kirjuta", {{"kirjutama", "27_V"}});
  InTree("kirjutama", "27_V");
  EXPECT_EQ(Derive("kirjutaja"),
            (std::vector<std::string>{"\"kirjutaja %kirjuta  )ja  <kirjutama ;27_V"}));
  EXPECT_EQ(services_.create_lemma_calls, 1);
}

// ---- Loading ----------------------------------------------------------------

std::vector<std::string> LogAfter(const std::string& log, const std::string& first) {
  // If `first` is absent, the result is empty; the size assertions in the callers catch that.
  std::vector<std::string> lines = Lines(log);
  auto at = std::find(lines.begin(), lines.end(), first);
  return std::vector<std::string>(at, lines.end());
}

TEST_F(DerivationTest, DerSrtIsWrittenPreferredAndRebuiltWhenDeleted) {
  folders_.WriteData("der.exc",
                     "# comment\r\n"
                     "; comment\r\n"
                     "\r\n"
                     "  17_S,maja,maja[ke],ke,!  \r\n"
                     "26_S,,x,y,!\r\n"  // no base lemma: skipped
                     "27_V,kirjuta,kirjuta[ja],ja,*\r\n"
                     "17_S,maja,maja[ke],ke2,!\r\n");
  folders_.WriteData("der-tab", "ja,ja,,27,%V\n");
  Load();
  const std::string data = folders_.data_folder() + "/";
  std::vector<std::string> log = LogAfter(engine_->output_buffer, "Ei leia faili der.srt");
  ASSERT_GE(log.size(), 8u);
  // Comment lines, the blank line and the row without a base lemma are not counted, which leaves 3
  // rows.
  EXPECT_EQ(std::vector<std::string>(log.begin(), log.begin() + 4),
            (std::vector<std::string>{"Ei leia faili der.srt", "Teen uue", "Avan: " + data + "der.exc",
                                      "... max 1000, kasutatud 3"}));
  EXPECT_NE(std::find(log.begin(), log.end(), "Avan: " + data + "der-tab."), log.end());
  // Sorted by key, "kirjutaja" comes before "majake", and the two "majake" rows keep their file
  // order. The verb base lemma "kirjuta" is written as "kirjutama".
  const std::string sorted =
      "27_V,kirjutama,kirjuta,kirjutaja,ja,*\r\n"
      "17_S,maja,maja,majake,ke,!\r\n"
      "17_S,maja,maja,majake,ke2,!\r\n";
  EXPECT_EQ(ReadBytes(data + "der.srt"), sorted);
  // Of the two "majake" rows, only the first, "ke", answers.
  const std::vector<std::string> first = Derive("majake");
  EXPECT_EQ(first, (std::vector<std::string>{"\"majake %maja  )ke  <maja ;17_S"}));

  // A changed source has no effect while "der.srt" is there.
  folders_.WriteData("der.exc", "17_S,maja,maja[ke],uus,!\r\n");
  Load();
  log = LogAfter(engine_->output_buffer, "Avan: " + data + "der.srt");
  ASSERT_GE(log.size(), 2u);
  // log[1] is the capacity line that follows the opening of der.srt; der.exc is never opened.
  EXPECT_EQ(log[1], "... max 1000, kasutatud 3");
  EXPECT_EQ(engine_->output_buffer.find("der.exc"), std::string::npos);
  EXPECT_EQ(Derive("majake"), first);

  // With der.srt gone, the next load reads the changed der.exc and writes a new der.srt from it.
  std::filesystem::remove(data + "der.srt");
  Load();
  EXPECT_EQ(Derive("majake"), (std::vector<std::string>{"\"majake %maja  )uus  <maja ;17_S"}));
  EXPECT_EQ(ReadBytes(data + "der.srt"), "17_S,maja,maja,majake,uus,!\r\n");
}

// der.exc exists only in the current folder. der.srt is written next to it there, and the data
// folder gets none.
TEST_F(DerivationTest, DerSrtStandsBesideTheDerExcThatWasRead) {
  folders_.WriteCurrent("der.exc", "17_S,maja,maja[ke],ke,!\n");
  Load();
  EXPECT_NE(engine_->output_buffer.find("Avan jooksvast kataloogist: der.exc\r\n"),
            std::string::npos);
  EXPECT_EQ(ReadBytes(folders_.current_folder() + "/der.srt"), "17_S,maja,maja,majake,ke,!\r\n");
  EXPECT_FALSE(std::filesystem::exists(folders_.data_folder() + "/der.srt"));
}

TEST_F(DerivationTest, DerSrtIsReadAsWritten) {
  // Rows are read in file order with their fields as they stand. The blank line and the row with
  // no base lemma are skipped, which leaves 3 rows.
  folders_.WriteData("der.srt",
                     "27_V,kirjutama,kirjuta,kirjutaja,b,!\r\n"
                     "\r\n"
                     "  ,,x,majake,z,!  \r\n"  // no base lemma: an edit by hand, skipped
                     "17_S,ma'ja+,maja,majake,ke\r\n"
                     "27_V,kirjutama,kirjuta,kirjutaja,a,*\r\n");
  Load();
  EXPECT_NE(engine_->output_buffer.find("... max 1000, kasutatud 3\r\n"), std::string::npos);
  const DerivationExceptions& table = engine_->derivation_exceptions;
  EXPECT_EQ(table.row(1).label, "b");  // file order, not sorted
  EXPECT_EQ(table.row(2).base_lemma, "ma'ja+");
  EXPECT_EQ(table.row(2).flag, '\0');
  EXPECT_EQ(table.row(3).label, "a");
  // Only the first "kirjutaja" row answers. Its label "b" is written, and the later '*' row is
  // never reached.
  EXPECT_EQ(Derive("kirjutaja"),
            (std::vector<std::string>{"\"kirjutaja %kirjuta  )b  <kirjutama ;27_V"}));
}

TEST_F(DerivationTest, RowsPastTheCapacityAreNotRead) {
  std::string source;
  for (int n = 0; n < DerivationExceptions::kCapacity + 5; ++n) {
    // The keys run from "majak100000" to "majak101004", all the same length, so sorting matches
    // numeric order. Only the first 1000 are read, and the last of them is n = 999.
    source += "17_S,maja,maja[k" + std::to_string(100000 + n) + "],ke,!\n";
  }
  folders_.WriteData("der.exc", source);
  Load();
  EXPECT_NE(engine_->output_buffer.find("... max 1000, kasutatud 1000\r\n"), std::string::npos);
  EXPECT_EQ(Lines(ReadBytes(folders_.data_folder() + "/der.srt")).size(), 1000u);
  EXPECT_EQ(engine_->derivation_exceptions.row(1000).key, "majak100999");
}

// "der.srt" stands in for "der.exc" at every later load, so the second load
// must answer as the first: no "der.srt" from a source that could not be
// read whole, and one that reads back as the rows in memory otherwise. (No
// "der.exc" line gives a row that "der.srt" cannot hold: trimming takes the
// control bytes and the fields are cut at the commas; such rows are tested
// with the table.)
TEST_F(DerivationTest, TheSecondLoadAnswersAsTheFirst) {
  struct Case {
    const char* what;
    const char* source;  // null: a source every read of which fails
    std::vector<std::string> files;
    std::vector<std::string> lines;
  } cases[] = {
      {"a read error", nullptr, {".keep", "der.exc"}, {}},
      {"control bytes at the ends of the lines, a comma flag",
       "  \x1A\x01" "17_S,maja,maja[ke],ke,!\x1A \n17_S,maja,maja[kene],kene,\n",
       {".keep", "der.exc", "der.srt"},
       {"\"majake %maja  )ke  <maja ;17_S", "\"majakene %maja  )kene  <maja ;17_S"}},
  };
  for (const Case& c : cases) {
    // Each case has its own folders, apart from the fixture's folders_, so a der.srt from one case
    // cannot reach the other.
    testing::EngineFolders folders;
    const std::string source = folders.data_folder() + "/der.exc";
    if (c.source == nullptr) {
      // On Linux, a link to /proc/self/mem opens, but reads at its start fail. This gives a
      // der.exc that exists yet cannot be read.
      ASSERT_EQ(::symlink("/proc/self/mem", source.c_str()), 0);
    } else {
      folders.WriteData("der.exc", c.source);
    }
    std::vector<std::string> answers[2];
    // The first load reads der.exc, and the second reads whatever the first left behind in the
    // same folder.
    for (std::vector<std::string>& answer : answers) {
      engine_ = folders.Build(/*with_variable=*/true, &services_);
      if (&answer == &answers[0]) {
        EXPECT_NE(engine_->output_buffer.find("Avan: " + source + "\r\n"), std::string::npos);
      }
      answer = Derive("majake");
      for (const std::string& line : Derive("majakene")) answer.push_back(line);
      // The folder listing after each load shows whether der.srt was written; with the read error
      // it never appears.
      EXPECT_EQ(FilesIn(folders.data_folder()), c.files) << c.what;
    }
    EXPECT_EQ(answers[0], c.lines) << c.what;
    // The second load, reading der.srt where one exists, must give exactly the lines of the first.
    EXPECT_EQ(answers[1], answers[0]) << c.what;
  }
}

}  // namespace
}  // namespace sanvik
