// Type items that gave no line for a stem are tried once for it: the answers
// are byte for byte those of trying every item, under every output form and
// setting, also where whether an item gives a line depends on the row's
// form code, the rule's label or the compound split; an item that gave
// nothing costs one call of the lemma service, not one for each repeat and
// reference; an item that gives lines gives them at each repeat.
#include <string>
#include <tuple>
#include <vector>

#include <gtest/gtest.h>

#include "analyser/engine.h"
#include "analyser/tests/engine_testing.h"
#include "analyser/tests/fake_services.h"

namespace sanvik {
namespace {

using testing::AskText;
using testing::Lines;

// `count` items `item`, each followed by a comma.
std::string Items(const std::string& item, int count) {
  std::string items;
  for (int i = 0; i < count; ++i) items += item + ",";
  return items;
}

class UnproductiveItemsTest : public ::testing::Test {
 protected:
  UnproductiveItemsTest() {
    folders_.WriteData("fcodes.ini", testing::kTestOutputCodes);
    services_.lemmas[{"kala", 17, ""}] = "kala";
    services_.lemmas[{"kala", 22, ""}] = "kala";
    services_.lemmas[{"maja", 17, ""}] = "maja";
    services_.lemmas[{"kirjutaja", 1, ""}] = "kirjutaja";
    services_.lemmas[{"kirjuta", 27, ""}] = "kirjuta";
    // "mama" has no type: every split of "maja" under type 27 is barren.
    services_.lemmas[{"ma", 27, ""}] = "ma";
    services_.types["kala"] = "17_S|22_S";
    services_.types["maja"] = "17_S";
    services_.types["kirjutaja"] = "01_S";
    services_.types["kirjutama"] = "27_V";
  }

  std::unique_ptr<Engine> Load(bool skip_unproductive_items = true) {
    std::unique_ptr<Engine> engine = folders_.Build(/*with_variable=*/true, &services_);
    engine->skip_unproductive_items = skip_unproductive_items;
    engine->lemma_tree.Insert("kala", "17_S");
    engine->lemma_tree.Insert("maja", "17_S");
    engine->lemma_tree.Insert("kirjutama", "27_V");
    return engine;
  }

  int LemmaCalls(const std::string& stem, int type, const std::string& subtype) {
    return services_.create_lemma_calls_by_item[{stem, type, subtype}];
  }

  testing::EngineFolders folders_;
  testing::FakeServices services_;
};

TEST_F(UnproductiveItemsTest, AnswersAreThoseOfTryingEveryItem) {
  // Under sg-all-- the exclusion row drops "kala 17_S", so item 17 gives
  // nothing there, while the rows of the same list with other form codes
  // give its line. Item 22 is refused by the dictionary check ("kala 22_S"
  // is not in the tree) and gives nothing but in the guess pass. 17x and
  // 22x have no candidates, 41 no fitting code, nor 17a to 17t (enough of
  // them to be looked up by hash). Items that give lines come after, between
  // and as repeats of items that give none.
  folders_.WriteData("form-tab",
                     "0,sg-all--,,17x,17,22,17x,41,17,22x,01\n"
                     "0,pl-par--,,=0,sg-all--\n"
                     "0,sg-nom--,,=0,sg-all--\n"
                     "0,sg-nom--,,17x,22x,17x,22x\n"
                     "le,sg-all--,,=0,sg-all--\n"
                     "le,pl-par--,,17a,17b,17c,17d,17f,17g,17h,17i,17j,17k,17l,17m,17o,17p,17q,17r,"
                     "17s,17t,22,17,17k,22,17\n");
  folders_.WriteData("form.exc", "17_S,kala,kalla,sg-all--,*\n");
  // Rule js wants a noun base, which "kirjutama" is not. Rule jb's
  // derivations of "kirjutaja" are excluded; ja and jc, which share its
  // list, give theirs.
  folders_.WriteData("der-tab",
                     "ja,js,,27,%S\n"
                     "ja,jb,,27,27x,27,%V\n"
                     "ja,ja,,=ja,jb\n"
                     "ja,jc,,=ja,jb\n");
  folders_.WriteData("der.exc", "27_V,kirjuta,xx,jb,*\n");
  // After "maja" a tail must be an adjective: "majakala" has its tail's
  // lines dropped, "kalamaja" keeps them.
  folders_.WriteData("osised.ls", "kala\nmaja\n");
  folders_.WriteData("osad.ls", "maja A\n");
  std::unique_ptr<Engine> skipping = Load();
  std::unique_ptr<Engine> trying = Load(/*skip_unproductive_items=*/false);

  const std::vector<std::string> words = {"kala",      "kalale",    "maja",     "kalagi",
                                          "majakala",  "kalamaja",  "kirjutaja", "kirjutajale",
                                          "majakirjutaja", "kalamajakala"};
  for (int form = 0; form < 4; ++form) {
    for (int dictionary = 0; dictionary < 2; ++dictionary) {
      for (int derivation = 0; derivation < 2; ++derivation) {
        for (Engine* engine : {skipping.get(), trying.get()}) {
          engine->sea_vxljundvorm(form);
          engine->sea_sqnastikuga(dictionary);
          engine->sea_tuletusega(derivation);
        }
        for (const std::string& word : words) {
          const std::string expected = AskText(*trying, word);
          ASSERT_EQ(AskText(*skipping, word), expected)
              << word << ", form " << form + 1 << ", dictionary " << dictionary << ", derivation "
              << derivation;
        }
      }
    }
  }
}

TEST_F(UnproductiveItemsTest, AnItemThatGaveNothingIsTriedOncePerStem) {
  // One row of 1,000 items "17x" and one "17", and 50 rows with form codes
  // of their own that refer to it.
  std::string form_table = "0,sg-nom--,," + Items("17x", 1000) + "17\n";
  for (int row = 0; row < 50; ++row) form_table += "0,r" + std::to_string(row) + ",,=0,sg-nom--\n";
  folders_.WriteData("form-tab", form_table);
  std::unique_ptr<Engine> engine = Load();

  const std::vector<std::string> lines = Lines(AskText(*engine, "kala"));
  ASSERT_EQ(lines.size(), 51u);
  EXPECT_EQ(lines[0], "kala =kala  (sg-nom--  >kala !17_S");
  EXPECT_EQ(lines[50], "kala =kala  (r49  >kala !17_S");
  EXPECT_EQ(LemmaCalls("kala", 17, "x"), 1);
  EXPECT_EQ(LemmaCalls("kala", 17, ""), 51);

  // What a call learnt is not kept: the next call tries it again, once.
  engine->clear_result_cache();
  AskText(*engine, "kala");
  EXPECT_EQ(LemmaCalls("kala", 17, "x"), 2);
}

TEST_F(UnproductiveItemsTest, ARefusedItemIsTriedOncePerFormCode) {
  // Item 22 gives "kala 22_S", which the dictionary check refuses and which
  // has no derivation: tried once under each form code, 17 at every repeat.
  std::string form_table = "0,sg-nom--,,17," + Items("22", 1000) + "17\n";
  for (int row = 0; row < 20; ++row) form_table += "0,sg-nom--,,=0,sg-nom--\n";
  form_table += "0,pl-par--,,=0,sg-nom--\n";
  folders_.WriteData("form-tab", form_table);
  std::unique_ptr<Engine> engine = Load();
  engine->sea_sqnastikuga(1);

  const std::vector<std::string> lines = Lines(AskText(*engine, "kala"));
  EXPECT_EQ(lines.size(), 44u);
  EXPECT_EQ(LemmaCalls("kala", 22, ""), 2);
  EXPECT_EQ(LemmaCalls("kala", 17, ""), 44);
}

TEST_F(UnproductiveItemsTest, ADerivationItemThatGaveNothingIsTriedOncePerStem) {
  // One rule of 1,000 items "27" and 50 rules that refer to it. For "maja"
  // (base "ma") every item is barren; for "kirjutaja" every item gives a
  // derivation, at each repeat, until the answer is full.
  folders_.WriteData("form-tab", "0,sg-nom--,,17,01\n");
  std::string rules = "ja,big,," + Items("27", 1000) + "%V\n";
  for (int rule = 0; rule < 50; ++rule) rules += "ja,lk,,=ja,big\n";
  folders_.WriteData("der-tab", rules);
  std::unique_ptr<Engine> engine = Load();

  EXPECT_EQ(Lines(AskText(*engine, "maja")), std::vector<std::string>{"maja =maja  (sg-nom--  >maja !17_S"});
  EXPECT_EQ(LemmaCalls("ma", 27, ""), 1);

  const std::string answer = AskText(*engine, "kirjutaja");
  EXPECT_EQ(answer.size(), Engine::kAnswerCapacity - 1);
  const std::vector<std::string> lines = Lines(answer);
  EXPECT_EQ(lines[0], "kirjutaja =kirjutaja  (sg-nom--  >kirjutaja !01_S");
  EXPECT_EQ(lines[1], "\"kirjutaja %kirjuta  )big  <kirjutama ;27_V");
  EXPECT_EQ(lines[1001], "\"kirjutaja %kirjuta  )lk  <kirjutama ;27_V");
}

}  // namespace
}  // namespace sanvik
