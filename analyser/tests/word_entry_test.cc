// The way into an analysis through a real engine: number recognition,
// normalisation and the not-found line, the hyphen prefix, and the load
// steps of the lemma dictionary and the character classes with their log
// lines.
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "analyser/engine.h"
#include "analyser/lemma_dictionary.h"
#include "analyser/tests/fake_services.h"
#include "platform/testing/temp_dir.h"

namespace sanvik {
namespace {

using platform::testing::TempDir;
using platform::testing::WriteBytes;

// An engine over a data folder the test fills; the current folder is a
// second, empty folder so that nothing of the working directory leaks in.
class WordEntryTest : public ::testing::Test {
 protected:
  std::unique_ptr<Engine> MakeEngine() {
    EngineSetup setup;
    setup.data_folder_variable = data.path();
    setup.current_folder = current.path();
    setup.outside_services = &services;
    return std::make_unique<Engine>(setup);
  }

  // An ending table with one row, the bare stem of type 17, and the lemma
  // and type services knowing each of `stems` as a lemma of that type: every
  // word or word part that reaches inflection as one of the stems gets one
  // line, so the line shows which part reached it.
  void KnowStems(std::initializer_list<const char*> stems) {
    WriteBytes(data / "form-tab", "0,sg_n,,17\n");
    for (const char* stem : stems) {
      services.lemmas[{stem, 17, ""}] = stem;
      services.types[stem] = "17_S";
    }
  }

  static std::string Analyse(Engine& engine, const std::string& word) {
    std::vector<char> buffer(65535, '\0');
    std::copy(word.begin(), word.end(), buffer.begin());
    engine.analyys(buffer.data(), static_cast<int32_t>(buffer.size()));
    return std::string(buffer.data());
  }

  // The start-up log split into lines.
  static std::vector<std::string> LogLines(const Engine& engine) {
    std::vector<std::string> lines;
    std::string_view log = engine.output_buffer;
    size_t end;
    while ((end = log.find("\r\n")) != std::string_view::npos) {
      lines.emplace_back(log.substr(0, end));
      log.remove_prefix(end + 2);
    }
    return lines;
  }

  TempDir data;
  TempDir current;
  testing::FakeServices services;
};

TEST_F(WordEntryTest, NumbersGetTheirLine) {
  auto engine = MakeEngine();
  struct Case {
    std::string word;
    std::string answer;
  };
  const Case cases[] = {
      {"XIV", "XIV =XIV  (------xx  >XIV !xx_O\r\n"},
      {"MIX", "MIX =MIX  (------xx  >MIX !xx_O\r\n"},
      {"12", "12 =12  (------xx  >12 !xx_N\r\n"},
      {"3--4", "3--4 =3--4  (------xx  >3--4 !xx_N\r\n"},
      {"12..", "12.. =12..  (------xx  >12.. !xx_O\r\n"},
      // No numbers: normalised, analysed as words, and with nothing found
      // answered by the not-found line with the word as the caller wrote it.
      {"12.5", "### 12.5\r\n"},
      {"-12", "### -12\r\n"},
      {"!?", "### !?\r\n"},
  };
  for (const Case& c : cases) EXPECT_EQ(Analyse(*engine, c.word), c.answer) << c.word;
  engine->sea_sqnastikuga(1);
  engine->form4_selected = 1;  // the not-found line of output form 4
  EXPECT_EQ(Analyse(*engine, "12.5"), "    12.5+0 //_Y_ ?, //\r\n");
}

TEST_F(WordEntryTest, NormalisedWordBecomesTheCurrentWord) {
  auto engine = MakeEngine();
  Analyse(*engine, "\x8A" "OKK!");
  EXPECT_EQ(engine->current_word, "\xF0okk");
  Analyse(*engine, "Tallinn`a");
  EXPECT_EQ(engine->current_word, "tallinn'a");
  Analyse(*engine, "XIV");  // numbers keep the word as written
  EXPECT_EQ(engine->current_word, "XIV");
}

TEST_F(WordEntryTest, HyphenPrefix) {
  auto engine = MakeEngine();
  struct Case {
    std::string word;
    std::string prefix;
  };
  const Case cases[] = {
      {"abc-def", "abc-"},
      {"a-b-cde", "a-b-"},
      {"abc-", ""},   // the final hyphen is dropped, "abc" goes on alone
      {"abc--", ""},  // only the last one: "abc-" goes on alone
      {"ab'c-def", "abc-"},  // apostrophes removed before the hyphen path
      {"12", ""},     // a number after a hyphenated word has no prefix
  };
  for (const Case& c : cases) {
    Analyse(*engine, c.word);
    EXPECT_EQ(engine->compound_prefix, c.prefix) << c.word;
  }
}

TEST_F(WordEntryTest, WordsReachTheMainPathWholeAndWithoutTheirClitic) {
  KnowStems({"seegi", "see", "kas", "kaski", "seeki", "see", "kasgi", "kas", "agi", "a", "ski"});
  auto engine = MakeEngine();
  struct Case {
    std::string word;
    std::string answer;
  };
  const Case cases[] = {
      {"seegi", "seegi =seegi  (sg_n  >seegi !17_S\r\nseegi =see  (sg_n^  >see !17_S\r\n"},
      {"kaski", "kaski =kaski  (sg_n  >kaski !17_S\r\nkaski =kas  (sg_n^  >kas !17_S\r\n"},
      {"seeki", "seeki =seeki  (sg_n  >seeki !17_S\r\n"},  // "ki" after a clitic letter
      {"kasgi", "kasgi =kasgi  (sg_n  >kasgi !17_S\r\n"},  // "gi" after any other
      {"agi", "agi =agi  (sg_n  >agi !17_S\r\n"},          // under four characters
      {"SEEGI!", "seegi =seegi  (sg_n  >seegi !17_S\r\nseegi =see  (sg_n^  >see !17_S\r\n"},
  };
  for (const Case& c : cases) EXPECT_EQ(Analyse(*engine, c.word), c.answer) << c.word;
}

TEST_F(WordEntryTest, HyphenAndApostropheRouting) {
  KnowStems({"abc", "abc-", "def", "ab"});
  auto engine = MakeEngine();
  struct Case {
    std::string word;
    std::string answer;
  };
  const Case cases[] = {
      // The final hyphen dropped: "abc" alone, no prefix.
      {"abc-", "abc- =abc  (sg_n  >abc !17_S\r\n"},
      // Only the last one dropped: "abc-" reaches the main path.
      {"abc--", "abc-- =abc-  (sg_n  >abc- !17_S\r\n"},
      // The part after the last hyphen, with the text up to it as prefix.
      {"abc-def", "abc-def =def  (sg_n  >abc-def !17_S\r\n"},
      // Apostrophes go when the apostrophe path writes nothing.
      {"a'b", "a'b =ab  (sg_n  >ab !17_S\r\n"},
      {"a'bc-d'ef", "a'bc-d'ef =def  (sg_n  >abc-def !17_S\r\n"},
  };
  for (const Case& c : cases) EXPECT_EQ(Analyse(*engine, c.word), c.answer) << c.word;
}

TEST_F(WordEntryTest, LemmaDictionaryLoadsWithItsLogLines) {
  LemmaPacker packer;
  for (const char* e : {"kala 22_S", "kala 17_S", "maja 17_S"}) packer.Add(e);
  WriteBytes(data / "lemma.dic", packer.bytes());
  WriteBytes(data / "kasutaja.dic", "-kala 22_S\r\n arvuti 02_S \r\n");
  auto engine = MakeEngine();
  EXPECT_TRUE(engine->find_lemma("kala", "17_S"));
  EXPECT_FALSE(engine->find_lemma("kala", "22_S"));
  EXPECT_TRUE(engine->find_lemma("maja", "17_S"));
  EXPECT_TRUE(engine->find_lemma("arvuti", "02_S"));
  const std::vector<std::string> log = LogLines(*engine);
  const std::string folder = data.path() + "/";
  const auto at = std::find(log.begin(), log.end(), "Avan: " + folder + "lemma.dic");
  ASSERT_NE(at, log.end());
  ASSERT_LT(at + 3, log.end());
  EXPECT_EQ(at[1], "... pakin lahti ja ehitan puu");
  EXPECT_EQ(at[2], "Avan: " + folder + "kasutaja.dic");
  EXPECT_EQ(at[3], "Ei leia faili chars.ini");
}

TEST_F(WordEntryTest, WithoutLemmaDicTheUserDictionaryIsNotRead) {
  WriteBytes(data / "kasutaja.dic", "arvuti 02_S\r\n");
  auto engine = MakeEngine();
  EXPECT_FALSE(engine->find_lemma("arvuti", "02_S"));
  const std::vector<std::string> log = LogLines(*engine);
  const auto at = std::find(log.begin(), log.end(), "Ei leia faili lemma.dic");
  ASSERT_NE(at, log.end());
  ASSERT_LT(at + 1, log.end());
  EXPECT_EQ(at[1], "Ei leia faili chars.ini");  // next comes the class file
}

TEST_F(WordEntryTest, CharacterClassesFromTheFileOnTopOfThePresets) {
  WriteBytes(data / "chars.ini", "# kommentaar\r\nK p,t\r\n  V a e \r\nC b\r\n\xDF" "a\r\n");
  auto engine = MakeEngine();
  const common::CharClassTable& classes = engine->char_classes;
  EXPECT_TRUE(classes.Contains('K', ','));  // separators other than blanks are members
  EXPECT_TRUE(classes.Contains('K', 'K'));
  EXPECT_FALSE(classes.Contains('K', ' '));
  EXPECT_TRUE(classes.Contains('V', 'e'));
  EXPECT_TRUE(classes.Contains('C', 'z'));  // the preset stays
  EXPECT_TRUE(classes.Contains('W', '\xFC'));
  EXPECT_FALSE(classes.Contains('\xDF', 'a'));  // 0xDF names no class here
  const std::vector<std::string> log = LogLines(*engine);
  EXPECT_NE(std::find(log.begin(), log.end(), "Avan: " + data.path() + "/chars.ini"), log.end());
}

TEST_F(WordEntryTest, MissingClassFileKeepsThePresets) {
  auto engine = MakeEngine();
  const common::CharClassTable& classes = engine->char_classes;
  for (unsigned char c : std::string_view("bcdfghjklmnpqrstvwxz\xF0\xFE")) {
    EXPECT_TRUE(classes.Contains('C', c)) << c;
  }
  EXPECT_FALSE(classes.Contains('C', 'C'));
  EXPECT_FALSE(classes.Contains('C', 'a'));
  EXPECT_TRUE(classes.Contains('W', '\xF5'));
  EXPECT_EQ(classes.Members('K').count(), 0u);
}

}  // namespace
}  // namespace sanvik
