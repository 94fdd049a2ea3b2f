// Tests of compound analysis through an engine on a small data folder
// written by each test, with the outside services faked: the splits and
// their order, the header line, the restrictions each deciding, particle
// verbs, a hyphen prefix, the cheap tests before any outside call, and long
// words.
#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "analyser/engine.h"
#include "analyser/tests/engine_testing.h"
#include "analyser/tests/fake_services.h"
#include "platform/cp1257.h"
#include "platform/testing/temp_dir.h"

namespace sanvik {
namespace {

using platform::W;
using platform::testing::TempDir;
using platform::testing::WriteBytes;

constexpr std::string_view kHeader = "# ---------- \r\n";

// Nouns of types 17 (nominative and genitive), 22 and 41 (nominative), and
// three rows of one verb ending with three form codes.
constexpr std::string_view kFormTable =
    "0,sg-nom--,,17,22,41\n"
    "0,sg-gen--,,17\n"
    "nud,4-nud--A,,34\n"
    "nud,v-nud---,,34\n"
    "nud,30-----A,,34\n";

class CompoundTest : public ::testing::Test {
 protected:
  CompoundTest() {
    files_["form-tab"] = kFormTable;
    files_["fcodes.ini"] = testing::kTestOutputCodes;
    files_["osised.ls"] = "maja\r\nkala\r\nkalam\r\nraud\r\ntee\r\nema\r\nab\r\nabc\r\n\xE4ra\r\n";
    Lemma("maja", 17, "maja", "17_S");
    Lemma("uks", 22, "uks", "22_S");
    Lemma("aja", 17, "aja", "17_S");
    Lemma("jaam", 22, "jaam", "22_S");
    Lemma("ei", 22, "ei", "22_S");
    Lemma("cei", 22, "cei", "22_S");
    Lemma(W("läi"), 34, "mine", "34_V");
  }

  // The lemma service gives `lemma` for (`stem`, `type`), and the type
  // service gives `types` for the lemma (with "ma" for verbs).
  void Lemma(const std::string& stem, int type, const std::string& lemma, const std::string& types) {
    services_.lemmas[{stem, type, ""}] = lemma;
    services_.types[type >= 27 && type <= 40 ? lemma + "ma" : lemma] = types;
  }

  // Builds an engine over `files_`, in a folder of its own.
  Engine& Load() {
    const std::string folder = dir_ / std::to_string(++loads_);
    for (const auto& [name, bytes] : files_) WriteBytes(folder + "/" + name, bytes);
    EngineSetup setup;
    setup.data_folder_variable = folder;
    setup.current_folder = folder;
    setup.outside_services = &services_;
    engine_ = std::make_unique<Engine>(setup);
    return *engine_;
  }

  std::string Ask(const std::string& word) {
    if (!engine_) Load();
    return testing::AskText(*engine_, word);
  }

  TempDir dir_;
  std::map<std::string, std::string> files_;
  testing::FakeServices services_;
  std::unique_ptr<Engine> engine_;
  int loads_ = 0;
};

TEST_F(CompoundTest, AHeaderThenTheLinesOfEverySplitLongestFirstPartFirst) {
  EXPECT_EQ(Ask("majauks"), std::string(kHeader) + "majauks =uks  (sg-nom--  >maja+uks !22_S\r\n");
  EXPECT_EQ(Ask("kalamaja"), std::string(kHeader) +
                                 "kalamaja =aja  (sg-nom--  >kalam+aja !17_S\r\n"
                                 "kalamaja =aja  (sg-gen--  >kalam+aja !17_S\r\n"
                                 "kalamaja =maja  (sg-nom--  >kala+maja !17_S\r\n"
                                 "kalamaja =maja  (sg-gen--  >kala+maja !17_S\r\n");
  // Two listed components before the tail.
  EXPECT_EQ(Ask("raudteejaam"),
            std::string(kHeader) + "raudteejaam =jaam  (sg-nom--  >raud+tee+jaam !22_S\r\n");
}

TEST_F(CompoundTest, TheLinesOfTheWholeWordComeFirst) {
  Lemma("majauks", 22, "majauks", "22_S");
  EXPECT_EQ(Ask("majauks"), "majauks =majauks  (sg-nom--  >majauks !22_S\r\n" + std::string(kHeader) +
                                "majauks =uks  (sg-nom--  >maja+uks !22_S\r\n");
}

TEST_F(CompoundTest, EachRunOfAWordWithACliticGetsItsHeader) {
  Lemma("ukski", 22, "ukski", "22_S");
  EXPECT_EQ(Ask("majaukski"), std::string(kHeader) + "majaukski =ukski  (sg-nom--  >maja+ukski !22_S\r\n" +
                                  std::string(kHeader) + "majaukski =uks  (sg-nom--^  >maja+uks !22_S\r\n");
}

TEST_F(CompoundTest, FiveByteWordsAreSplitTwiceFourByteWordsNever) {
  // "abc" + "ei" (a built-in short tail) and "ab" + "cei".
  EXPECT_EQ(Ask("abcei"), std::string(kHeader) +
                              "abcei =ei  (sg-nom--  >abc+ei !22_S\r\n"
                              "abcei =cei  (sg-nom--  >ab+cei !22_S\r\n");
  EXPECT_EQ(Ask("abei"), "### abei\r\n");
  engine_->sea_liitsqna(0);
  EXPECT_EQ(Ask("majauks"), "### majauks\r\n");
}

TEST_F(CompoundTest, NoHeaderInFormFourAndNoneWithoutALine) {
  files_["lemma.dic"] = "";  // the user dictionary is read after it
  files_["kasutaja.dic"] = "uks 22_S\r\n";
  Load();
  engine_->sea_vxljundvorm(3);
  EXPECT_EQ(Ask("majauks"),
            "    maja_uks+0 //_S_ sg n, // \xA4 majauks =uks  (sg-nom--  >maja+uks !22_S\r\n");
  // Without the tail in the dictionary: the guess pass, still no header.
  files_.erase("kasutaja.dic");
  Load();
  engine_->sea_vxljundvorm(3);
  EXPECT_EQ(Ask("majauks"),
            "    maja_uks+0 //_S_ sg n, // \xA4 ?majauks =uks  (sg-nom--  >maja+uks !22_S\r\n");
}

TEST_F(CompoundTest, AHyphenPrefixStaysInFront) {
  EXPECT_EQ(Ask("abc-majauks"),
            std::string(kHeader) + "abc-majauks =uks  (sg-nom--  >abc-maja+uks !22_S\r\n");
}

TEST_F(CompoundTest, TheCheapTestsComeBeforeAnyOutsideCall) {
  files_["reeglid.ls"] = "a_u\r\n";  // forbids the boundary of maja|uks
  EXPECT_EQ(Ask("majauks"), "### majauks\r\n");
  const auto& asked = services_.find_types_calls;
  EXPECT_EQ(std::count(asked.begin(), asked.end(), "maja"), 0);
  EXPECT_EQ(std::count(asked.begin(), asked.end(), "uks"), 0);
  // An allowed rule overrides it.
  files_["reeglid.ls"] = "a_u\r\n^maja=uks$\r\n";
  Load();
  EXPECT_EQ(Ask("majauks"), std::string(kHeader) + "majauks =uks  (sg-nom--  >maja+uks !22_S\r\n");
}

TEST_F(CompoundTest, TheRestrictionsInTheirOrder) {
  const std::string kept = std::string(kHeader) + "majauks =uks  (sg-nom--  >maja+uks !22_S\r\n";
  const std::string none = "### majauks\r\n";
  const struct {
    const char* name;
    std::map<std::string, std::string> files;
    std::string types_of_uks;
    std::string answer;
  } cases[] = {
      {"whole compound: its type code", {{"tervik.ls", "maja+uks 99_X\r\n"}}, "22_S",
       std::string(kHeader) + "majauks =uks  (sg-nom--  >maja+uks !99_X\r\n"},
      {"whole compound before the first-part rows", {{"tervik.ls", "maja+uks 22_S\r\n"}, {"osad.ls", "maja 17\r\n"}},
       "22_S", kept},
      {"first-part rows: a type that occurs", {{"osad.ls", "maja 17,22\r\n"}}, "22_S", kept},
      {"first-part rows: none occurs", {{"osad.ls", "maja 17\r\n"}}, "22_S", none},
      {"first-part rows whose key is in capitals", {{"osad.ls", "MAJA 17\r\n"}}, "22_S", none},
      {"first-part rows keep a part of speech dropped otherwise", {{"osad.ls", "maja 22\r\n"}}, "22_J",
       std::string(kHeader) + "majauks =uks  (sg-nom--  >maja+uks !22_J\r\n"},
      {"first-part rows before second-part rows", {{"osad.ls", "maja 22\r\n+uks 22_S 17 pl-par--\r\n"}},
       "22_S", kept},
      {"second-part rows: a component fits", {{"osad.ls", "+uks 22_S 17 sg-gen--\r\n"}}, "22_S", kept},
      {"second-part rows: no component has the form", {{"osad.ls", "+uks 22_S 17 pl-par--\r\n"}}, "22_S",
       none},
      {"second-part rows: another tail type", {{"osad.ls", "+uks 22_A 17 sg-gen--\r\n"}}, "22_S", none},
      {"second-part rows whose key is in capitals", {{"osad.ls", "+UKS 22_S 17 pl-par--\r\n"}}, "22_S",
       none},
      {"parts of speech", {}, "22_|22_S|22_A|22_J|22_K|22_N|22_P|22_V|41_S|41_A",
       std::string(kHeader) +
           "majauks =uks  (sg-nom--  >maja+uks !22_S\r\n"
           "majauks =uks  (sg-nom--  >maja+uks !22_A\r\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    files_.erase("tervik.ls");
    files_.erase("osad.ls");
    for (const auto& [name, bytes] : c.files) files_[name] = bytes;
    services_.types["uks"] = c.types_of_uks;
    Load();
    EXPECT_EQ(Ask("majauks"), c.answer);
  }
}

TEST_F(CompoundTest, AFirstPartWithoutAnalysisLeavesNoComponents) {
  // "ema" is listed but has no lemma: no component, so no first-part rows
  // apply, and a tail with second-part rows is dropped.
  files_["osad.ls"] = "ema 17\r\n";
  EXPECT_EQ(Ask("emauks"), std::string(kHeader) + "emauks =uks  (sg-nom--  >ema+uks !22_S\r\n");
  files_["osad.ls"] = "+uks 22_S 17 sg-nom--\r\n";
  Load();
  EXPECT_EQ(Ask("emauks"), "### emauks\r\n");
}

TEST_F(CompoundTest, ParticleVerbsWithTheirFormCodes) {
  const std::string word = W("äraläinud");
  const std::string kept = std::string(kHeader) +
                           W("äraläinud =läi  (4-nud--A  >ära+_minema !34_V\r\n"
                             "äraläinud =läi  (30-----A  >ära+_minema !34_V\r\n");
  for (const char* listed : {"ära_minema", "ära+minema", "ära+", "ÄRA+MINEMA"}) {
    SCOPED_TRACE(listed);
    files_["yh_verb.ls"] = W(listed) + "\r\n";
    Load();
    EXPECT_EQ(Ask(word), kept);
  }
  for (const char* listed : {"ära+tulema", "ära"}) {
    SCOPED_TRACE(listed);
    files_["yh_verb.ls"] = W(listed) + "\r\n";
    Load();
    EXPECT_EQ(Ask(word), "### " + word + "\r\n");
  }
  // In form 4 the marker joins the lemma, and the verb loses its "ma".
  files_["yh_verb.ls"] = W("ära+\r\n");
  files_["lemma.dic"] = "";
  files_["kasutaja.dic"] = "minema 34_V\r\n";
  Load();
  engine_->sea_vxljundvorm(3);
  const std::string form4 = Ask(word);
  EXPECT_EQ(form4.substr(0, 21), W("    ära_mine+nud //_V"));
}

// A tail longer than any stem the lemma service takes still gives a line
// through a type-41 row, whose stem is its own lemma: such splits are not
// skipped.
TEST_F(CompoundTest, LongTailsOfTypeFortyOne) {
  const std::string tail = "k" + std::string(300, 'o');
  services_.types["ab"] = "41_S";
  services_.types[tail] = "41_S";
  files_["osad.ls"] = "ab 41\r\n";
  EXPECT_EQ(Ask("ab" + tail),
            std::string(kHeader) + "ab" + tail + " =" + tail + "  (sg-nom--  >ab+" + tail + " !41_S\r\n");
  // Without that row no stem of the tail gets a lemma.
  files_["form-tab"] = "0,sg-nom--,,17,22\n";
  Load();
  EXPECT_EQ(Ask("ab" + tail), "### ab" + tail + "\r\n");
}

// Words whose beginnings split in many ways: the answers come back (the
// literal search would not end), and words longer than 1,000 bytes are not
// split at all.
TEST_F(CompoundTest, LongWords) {
  files_["osised.ls"] = "aa\r\naaa\r\nha\r\nhah\r\n";
  Lemma("aaa", 22, "aaa", "22_S");
  Load();
  auto compound_line = [](std::size_t length) {
    std::string split;
    std::size_t left = length - 3;  // the first part, cut as the search cuts it
    for (; left > 3; left -= 2) split += "aa+";
    split += std::string(left, 'a');
    return std::string(kHeader) + std::string(length, 'a') + " =aaa  (sg-nom--  >" + split + "+aaa !22_S\r\n";
  };
  // Compared whole, reported by their first bytes.
  auto expect_answer = [&](const std::string& word, const std::string& expected) {
    const std::string answer = testing::Ask(*engine_, word).text;
    EXPECT_TRUE(answer == expected.substr(0, 65534)) << word.size() << " bytes: " << answer.substr(0, 60);
  };
  expect_answer(std::string(100, 'a') + "bbb", "### " + std::string(100, 'a') + "bbb\r\n");
  expect_answer(std::string(103, 'a'), compound_line(103));
  expect_answer(std::string(104, 'a'), compound_line(104));
  expect_answer(std::string(1000, 'a'), compound_line(1000));
  expect_answer(std::string(1001, 'a'), "### " + std::string(1001, 'a') + "\r\n");
  std::string laugh;
  for (int i = 0; i < 32000; ++i) laugh += "ha";
  for (const std::string& word : {laugh, std::string(65534, 'a')}) expect_answer(word, "### " + word + "\r\n");
}

}  // namespace
}  // namespace sanvik
