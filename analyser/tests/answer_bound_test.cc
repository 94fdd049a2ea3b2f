// An answer built only as far as a caller can receive it: cut anywhere, it
// is the start of the whole answer, also where the compound step sets its
// lines aside and where form 4 marks a derivation in the line before; the
// cache keeps no more than that; and once the answer is full no further
// analysis work is done.
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "analyser/engine.h"
#include "analyser/outside_binding.h"
#include "analyser/tests/engine_testing.h"
#include "analyser/tests/fake_services.h"
#include "platform/cp1257.h"
#include "platform/testing/temp_dir.h"

namespace sanvik {
namespace {

using platform::W;
using platform::testing::TempDir;

// A copy of the bundled sample data with the stand-in libraries pointed at
// its tables, and two engines over it: one with the caller's bound, one
// without any.
class SampleEngines {
 public:
  SampleEngines() {
    std::filesystem::copy(TOOLSET_SOURCE_DIR "/data/sample", data(),
                          std::filesystem::copy_options::recursive);
    setenv("STEMS_RULES", (data() + "/stems.tab").c_str(), 1);
    setenv("KINDSCAN_TABLE", (data() + "/kindscan.tab").c_str(), 1);
  }

  std::string data() const { return dir_ / "data"; }

  std::unique_ptr<Engine> Build() {
    EngineSetup setup;
    setup.data_folder_variable = data();
    setup.current_folder = dir_.path();
    setup.outside_services = &libraries_;
    return std::make_unique<Engine>(setup);
  }

 private:
  TempDir dir_;
  OutsideLibraries libraries_;
};

// The settings one comparison runs under.
struct Settings {
  int form;  // 0 to 3
  int dictionary;
};

void Apply(Engine& engine, const Settings& settings) {
  engine.sea_vxljundvorm(settings.form);
  engine.sea_sqnastikuga(settings.dictionary);
}

// Words whose answers hold every kind of line: inflection, irregular forms,
// '?' lines of the guess pass, derivations (marked with '=' in form 4) and
// refused analyses written before them, compound runs after their header,
// hyphen prefixes, apostrophes, clitics, indeclinables and numbers.
std::vector<std::string> SampleWords() {
  return {"kala",      "kassile",    "kirjutajale", "kirjutaja",  "majakene",   "majake",
          "lugemine",  "majauks",    "raamatukogus", "koolimaja", "raudteejaam", "majakass",
          "tibud",     "kalagi",     "hommikul",    "SMS-iga",    "Tallinn'a",  "12",
          "XIV",       "Tühisõna",   "kala-maja-kirjutajale",     "äraläinud",  "inimlik"};
}

// Asks each word of `words` (UTF-8) under each of the four output forms,
// with and without the dictionary check, of an engine without a bound
// (`whole`), and of `cut` bounded at every length up to that whole answer
// and a little past it, so the cut falls in every line, on every CR and LF
// and in every header: `cut` must hold the start of the whole answer, also
// when asked again (from its cache).
void ExpectEveryCutIsAStart(Engine& whole, Engine& cut, const std::vector<std::string>& words) {
  whole.answer_capacity = std::string::npos;
  for (int form = 0; form < 4; ++form) {
    for (int dictionary = 0; dictionary < 2; ++dictionary) {
      const Settings settings{form, dictionary};
      Apply(whole, settings);
      for (const std::string& utf8 : words) {
        const std::string word = W(utf8);
        testing::AskText(whole, word);
        const std::string answer = whole.output_buffer;
        for (std::size_t capacity = 1; capacity <= answer.size() + 2; ++capacity) {
          cut.answer_capacity = capacity;
          Apply(cut, settings);
          testing::AskText(cut, word);
          ASSERT_EQ(cut.output_buffer, answer.substr(0, capacity))
              << utf8 << ", form " << form + 1 << ", dictionary " << dictionary << ", capacity "
              << capacity;
          testing::AskText(cut, word);
          ASSERT_EQ(cut.output_buffer, answer.substr(0, capacity)) << utf8 << " from the cache";
        }
      }
    }
  }
}

TEST(AnswerBoundTest, ACutAnswerIsTheStartOfTheWholeAnswer) {
  SampleEngines sample;
  std::unique_ptr<Engine> whole = sample.Build();
  std::unique_ptr<Engine> cut = sample.Build();
  ExpectEveryCutIsAStart(*whole, *cut, SampleWords());
}

// Data whose tables multiply into far more lines than a caller can receive:
// an ending-table row of many items that every other row refers to, and a
// derivation rule of many items that many rules refer to.
class ManyLinesTest : public ::testing::Test {
 protected:
  ManyLinesTest() {
    folders_.WriteData("fcodes.ini", testing::kTestOutputCodes);
    services_.lemmas[{"kala", 17, ""}] = "kala";
    services_.types["kala"] = "17_S";
    services_.lemmas[{"kirjuta", 27, ""}] = "kirjuta";
    services_.types["kirjutama"] = "27_V";
  }

  // `count` items `item`, each followed by a comma.
  static std::string Items(const std::string& item, int count) {
    std::string items;
    for (int i = 0; i < count; ++i) items += item + ",";
    return items;
  }

  std::unique_ptr<Engine> Load() {
    std::unique_ptr<Engine> engine = folders_.Build(/*with_variable=*/true, &services_);
    engine->lemma_tree.Insert("kirjutama", "27_V");
    return engine;
  }

  testing::EngineFolders folders_;
  testing::FakeServices services_;
};

TEST_F(ManyLinesTest, ACutAnswerIsTheStartOfTheWholeAnswer) {
  // Two analyses of "kirjutaja", each with an exception and two rule
  // derivations: in form 4 a derivation marks the line before it, which
  // must not be a line kept before the one the bound dropped.
  folders_.WriteData("form-tab", "0,sg-nom--,,01,01\n");
  folders_.WriteData("der-tab", "ja,ja,,27,27,%V\n");
  folders_.WriteData("der.exc", "27_V,kirjuta,kirjuta[ja],ex,\n");
  services_.lemmas[{"kirjutaja", 1, ""}] = "kirjutaja";
  services_.types["kirjutaja"] = "01_S";
  std::unique_ptr<Engine> whole = Load();
  std::unique_ptr<Engine> cut = Load();
  for (Engine* engine : {whole.get(), cut.get()}) engine->lemma_tree.Insert("kirjutaja", "01_S");
  ExpectEveryCutIsAStart(*whole, *cut, {"kirjutaja", "kirjutaja-kirjutaja"});
}

TEST_F(ManyLinesTest, AnalysisStopsWhenTheAnswerIsFull) {
  // 300 rows of 1,000 items each give 300,000 lines of "kala".
  std::string form_table = "0,sg-nom--,," + Items("17", 1000) + "\n";
  for (int row = 1; row < 300; ++row) form_table += "0,r" + std::to_string(row) + ",,=0,sg-nom--\n";
  folders_.WriteData("form-tab", form_table);
  std::unique_ptr<Engine> engine = Load();

  const std::string answer = testing::AskText(*engine, "kala");
  const std::string line = "kala =kala  (sg-nom--  >kala !17_S\r\n";
  ASSERT_EQ(answer.substr(0, line.size()), line);
  EXPECT_EQ(answer.size(), Engine::kAnswerCapacity - 1);
  // The lines a caller can receive, and not many more, were looked for.
  EXPECT_LT(services_.create_lemma_calls, 2 * static_cast<int>(Engine::kAnswerCapacity / line.size()));
  EXPECT_LE(engine->result_cache.entry(2).result.size(), Engine::kAnswerCapacity);
}

TEST_F(ManyLinesTest, AFirstPartKeepsEachDistinctAnalysisOnce) {
  // The first part "kala" of "kalamaja" has 300 rows of 1,000 equal items:
  // 300,000 analyses, of which 300 differ (one form code a row). The tail's
  // lines fill the answer; the first part is analysed once an item.
  std::string form_table = "0,sg-nom--,," + Items("17", 1000) + "\n";
  for (int row = 1; row < 300; ++row) form_table += "0,r" + std::to_string(row) + ",,=0,sg-nom--\n";
  folders_.WriteData("form-tab", form_table);
  folders_.WriteData("osised.ls", "kala\r\n");
  services_.lemmas[{"maja", 17, ""}] = "maja";
  services_.types["maja"] = "17_S";
  std::unique_ptr<Engine> engine = Load();

  const std::string answer = testing::AskText(*engine, "kalamaja");
  const std::string tail_line = "kalamaja =maja  (sg-nom--  >kala+maja !17_S\r\n";
  EXPECT_EQ(answer.substr(0, 15 + tail_line.size()), "# ---------- \r\n" + tail_line);
  EXPECT_EQ(answer.size(), Engine::kAnswerCapacity - 1);
  EXPECT_EQ(engine->first_components.size(), 300u);
  EXPECT_EQ(services_.create_lemma_calls_by_stem["kala"], 300);
  EXPECT_LT(services_.create_lemma_calls_by_stem["maja"],
            2 * static_cast<int>(Engine::kAnswerCapacity / tail_line.size()));
}

TEST_F(ManyLinesTest, DerivationStopsWhenTheAnswerIsFull) {
  // One rule of 3,000 items and 100 rules that refer to it: 303,000 lines.
  folders_.WriteData("form-tab", "0,sg-nom--,,01\n");
  std::string rules = "ja,ja,," + Items("27", 3000) + "%V\n";
  for (int rule = 0; rule < 100; ++rule) rules += "ja,ja" + std::to_string(rule) + ",,=ja,ja\n";
  folders_.WriteData("der-tab", rules);
  services_.lemmas[{"kirjutaja", 1, ""}] = "kirjutaja";
  services_.types["kirjutaja"] = "01_S";
  std::unique_ptr<Engine> engine = Load();

  const std::string answer = testing::AskText(*engine, "kirjutaja");
  EXPECT_EQ(answer.substr(0, 43), "kirjutaja =kirjutaja  (sg-nom--  >kirjutaja");
  EXPECT_EQ(answer.size(), Engine::kAnswerCapacity - 1);
  EXPECT_LT(services_.create_lemma_calls, 4000);
}

TEST_F(ManyLinesTest, TheCacheKeepsWhatACallerCanReceive) {
  // A 64 KB hyphenated word: every line holds the word and its prefix, so a
  // few lines pass the bound.
  folders_.WriteData("form-tab", "0,sg-nom--,,17\n");
  std::unique_ptr<Engine> engine = Load();
  const std::string half(32000, 'a');
  const std::string word = half + "-" + half + "-kala";
  const std::string answer = testing::AskText(*engine, word);
  EXPECT_EQ(answer.size(), Engine::kAnswerCapacity - 1);
  EXPECT_EQ(answer.substr(0, word.size() + 7), word + " =kala ");
  const frqtype& entry = engine->result_cache.entry(2);
  ASSERT_EQ(entry.word, word);
  EXPECT_EQ(entry.result.size(), Engine::kAnswerCapacity);
  EXPECT_EQ(testing::AskText(*engine, word), answer);
  EXPECT_EQ(testing::AskText(*engine, "?"), answer);
}

}  // namespace
}  // namespace sanvik
