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
    return std::make_unique<Engine>(setup);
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
