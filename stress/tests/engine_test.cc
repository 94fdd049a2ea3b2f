// The engine's start-up and word processing: type strings, exceptions,
// rules, ma-verbs, templates and the answer layout.
#include "stress/engine.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "platform/testing/temp_dir.h"
#include "stress/tests/fake_outside.h"

namespace quolder {
namespace {

using platform::testing::TempDir;
using platform::testing::WriteBytes;
using testing::FakeOutside;

const char kRules[] =
    "# test rules\n"
    "\t.\t0+\t1\n"           // empty type: only for words without types
    "17\t.a\t2\t2\n"
    "22\t.a\t2\t1\n"
    "\t.a\t2+\t1/2\n"        // type 22 as well, never reached after the line above
    "16~17\t.\t1+\t1\n"
    "27\t.\t1\t1\n"
    "27\t.\t2\t2\n"
    "19\t.\t2\t2/1\n"
    "18\t.\t2\t2/\n"
    "20\t.\t2\t/2\n"
    "28\t.\t1\t/1\n"
    "26\t.\t2\t\tnever\n"    // an empty template stores the rule but never applies
    "26\t.\t2\t1\n";

const char kExceptions[] =
    "k'ala 17\n"
    "kal'a 22\n"
    "M'aja 17\n";

class QuolderEngineTest : public ::testing::Test {
 protected:
  void SetUp() override {
    WriteBytes(dir_ / "chars.ini", "V a e i o u\n");
    WriteBytes(dir_ / "quolda.rul", kRules);
    WriteBytes(dir_ / "quolda.era", kExceptions);
    outside_.SetTypes("kala", "17_S|22_S");
    outside_.SetTypes("maja", "22_S|17_S~16_S");
  }

  QuolderEngine& Started() {
    std::optional<std::string> error = engine_.Start(dir_.path());
    EXPECT_FALSE(error.has_value()) << *error;
    return engine_;
  }

  TempDir dir_;
  FakeOutside outside_;
  QuolderEngine engine_{outside_};
};

const char kR17[] = "R: k'ala 17 k'a-la (17\t.a\t2\t2)";
const char kR22[] = "R: kal'a 22 ka-l'a (22\t.a\t2\t1)";

struct AnswerCase {
  const char* input;
  std::string answer;
};

void ExpectAnswers(QuolderEngine& engine, const std::vector<AnswerCase>& cases) {
  for (const AnswerCase& c : cases) {
    EXPECT_EQ(engine.process_word(c.input), c.answer) << "input '" << c.input << "'";
  }
}

TEST_F(QuolderEngineTest, LoadsTheThreeFiles) {
  QuolderEngine& engine = Started();
  EXPECT_EQ(engine.rule_list().size(), 13u);
  EXPECT_EQ(engine.rule_list()[0].tp, "");
  EXPECT_EQ(engine.rule_list()[3].tp, "22");
  EXPECT_EQ(engine.exception_list().key_count(), 2u);
  EXPECT_TRUE(engine.char_classes().Contains('V', 'a'));
}

TEST_F(QuolderEngineTest, StartFailures) {
  struct Case {
    const char* name;
    bool folder;  // replace the file by a folder of that name
    bool fails;
  } cases[] = {
      {"chars.ini", false, true}, {"chars.ini", true, true},  {"quolda.rul", false, true},
      {"quolda.rul", true, true}, {"quolda.era", false, false}, {"quolda.era", true, true},
  };
  for (const Case& c : cases) {
    TempDir dir;
    WriteBytes(dir / "chars.ini", "");
    WriteBytes(dir / "quolda.rul", kRules);
    WriteBytes(dir / "quolda.era", kExceptions);
    std::filesystem::remove(dir / c.name);
    if (c.folder) std::filesystem::create_directory(dir / c.name);
    QuolderEngine engine(outside_);
    std::optional<std::string> error = engine.Start(dir.path());
    EXPECT_EQ(error.has_value(), c.fails) << c.name << " folder " << c.folder;
    if (error) {
      EXPECT_NE(error->find(c.name), std::string::npos) << *error;
    } else {
      EXPECT_EQ(engine.exception_list().key_count(), 0u);
    }
  }
}

TEST_F(QuolderEngineTest, TypeStrings) {
  std::filesystem::remove(dir_ / "quolda.era");
  QuolderEngine no_exceptions(outside_);
  ASSERT_FALSE(no_exceptions.Start(dir_.path()).has_value());
  ExpectAnswers(no_exceptions, {
      // Detected: letters stripped in the shown string too.
      {"kala", std::string("k'ala|kal'a 17|22\r\n") + kR17 + "\r\n" + kR22},
      // Caller-given: shown unchanged.
      {"kala 17_S", std::string("k'ala 17_S\r\n") + kR17},
      {"kala 22|17~16", std::string("kal'a 22|17~16\r\n") + kR22},
      // Detected '~' codes change places; a repeated form is kept once.
      {"maja", "maj'a 22|16~17\r\nR: maj'a 22 ma-j'a (22\t.a\t2\t1)\r\n"
               "R: maj'a 16~17 ma-j'a (16~17\t.\t1+\t1)"},
      // An empty caller string: the types are detected per part.
      {"kala ", std::string("k'ala|kal'a \r\n") + kR17 + "\r\n" + kR22},
      {"kala 17|", std::string("k'ala|kal'a 17|\r\n") + kR17 + "\r\n" + kR17 + "\r\n" + kR22},
      // The empty word.
      {" kala", "# kala"},
      // No types at all: only rules with an empty type can fit.
      {"pst", "pst \r\nR: pst  pst (\t.\t0+\t1)"},
  });
}

TEST_F(QuolderEngineTest, FindTypesIsAskedForEveryEmptyPart) {
  QuolderEngine& engine = Started();
  engine.process_word("kala 17");
  EXPECT_EQ(outside_.find_types_calls, 0);
  engine.process_word("kala");
  EXPECT_EQ(outside_.find_types_calls, 1);
  engine.process_word("kala |");
  EXPECT_EQ(outside_.find_types_calls, 3);
}

TEST_F(QuolderEngineTest, ExceptionsAndRules) {
  QuolderEngine& engine = Started();
  ExpectAnswers(engine, {
      // Forms only from the entries of the first part's type; "E: " lines for
      // all; the rules still leave their trace but no forms.
      {"kala 17|22", std::string("k'ala 17|22\r\nE: 17 k'ala\r\nE: 22 kal'a\r\n") + kR17 + "\r\n" + kR22},
      {"kala 22|17", std::string("kal'a 22|17\r\nE: 17 k'ala\r\nE: 22 kal'a\r\n") + kR22 + "\r\n" + kR17},
      {"kala 16", "# 16\r\nE: 17 k'ala\r\nE: 22 kal'a"},
      // Keys compare exactly: "Maja" is no entry of "maja".
      {"maja 17", "m'aja 17\r\nR: m'aja 17 m'a-ja (17\t.a\t2\t2)"},
      {"Maja 17", "M'aja 17\r\nE: 17 M'aja\r\nR: M'aja 17 M'a-ja (17\t.a\t2\t2)"},
  });
  EXPECT_TRUE(engine.exception_found());
  EXPECT_EQ(engine.result_forms(), std::vector<std::string>{"M'aja"});
  engine.process_word("maja 17");
  EXPECT_FALSE(engine.exception_found());
}

TEST_F(QuolderEngineTest, MaVerbs) {
  QuolderEngine& engine = Started();
  ExpectAnswers(engine, {
      {"laulma 27", "l'aulma 27\r\nR: l'aulma 27 l'aul-ma (27\t.\t1\t1)"},
      {"elama 27", "'elama 27\r\nR: 'elama 27 'e-la-ma (27\t.\t2\t2)"},
      // No "ma" to remove: the count still drops by one and "-ma" is added.
      {"laulu 27", "laul'uma 27\r\nR: laul'uma 27 lau-l'u-ma (27\t.\t1\t1)"},
      // An empty alternative gives "ma" for a ma-verb.
      {"laulma 28", "ma|l'aulma 28\r\nR: ma 28 -ma (28\t.\t1\t/1)\r\n"
                    "R: l'aulma 28 l'aul-ma (28\t.\t1\t/1)"},
  });
}

TEST_F(QuolderEngineTest, Templates) {
  QuolderEngine& engine = Started();
  ExpectAnswers(engine, {
      {"kiri 19", "k'iri|kir'i 19\r\nR: k'iri 19 k'i-ri (19\t.\t2\t2/1)\r\n"
                  "R: kir'i 19 ki-r'i (19\t.\t2\t2/1)"},
      // An empty form after a non-empty one leaves a trailing '|', before all
      // others it adds nothing.
      {"kiri 18", "k'iri| 18\r\nR: k'iri 18 k'i-ri (18\t.\t2\t2/)\r\nR:  18  (18\t.\t2\t2/)"},
      {"kiri 20", "k'iri 20\r\nR:  20  (20\t.\t2\t/2)\r\nR: k'iri 20 k'i-ri (20\t.\t2\t/2)"},
      // The rule with the empty template is passed over.
      {"idee 26", "id'ee 26\r\nR: id'ee 26 i-d'ee (26\t.\t2\t1)"},
      // No rule fits the syllable count.
      {"kalad 17", "# 17"},
  });
}

TEST(QuolderTypeHelpersTest, StripTypeLetters) {
  EXPECT_EQ(strip_type_letters("22_S|17_S~16_S"), "22|17~16");
  EXPECT_EQ(strip_type_letters("12_Sa?|x_Y 9"), "12a?|x 9");
}

TEST(QuolderTypeHelpersTest, SwapAroundTilde) {
  struct Case {
    const char* in;
    const char* out;
  } cases[] = {
      {"22|17~16", "22|16~17"}, {"17~16|21~20", "16~17|21~20"}, {"17~6", "6~17"},
      {"17~", "~17"},           {"7~16", "7~16"},               {"~16", "~16"},
      {"17|22", "17|22"},       {"", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(swap_around_tilde(c.in), c.out) << c.in;
}

TEST(QuolderTypeHelpersTest, MaVerbTypes) {
  struct Case {
    const char* code;
    bool ma;
  } cases[] = {{"27", true}, {"39", true},  {"30", true},  {"27~28", true}, {"26", false},
               {"40", false}, {"7", false},  {"", false},   {"2x", false},  {"3", false}};
  for (const Case& c : cases) EXPECT_EQ(is_ma_verb_type(c.code), c.ma) << c.code;
}

TEST(QuolderTypeHelpersTest, StripMaAndHyphens) {
  struct Case {
    const char* in;
    const char* out;
  } cases[] = {{"laul-ma", "laul"}, {"laulma", "laul"}, {"ma", ""},     {"-ma", ""},
               {"lau-lu", "lau-lu"}, {"a", "a"},         {"kala-", "kala"}, {"MA", "MA"}};
  for (const Case& c : cases) EXPECT_EQ(strip_ma(c.in), c.out) << c.in;
  EXPECT_EQ(remove_hyphens("k'a-la-ma"), "k'alama");
  EXPECT_EQ(SplitKeepingEmpty("", '|'), std::vector<std::string>{""});
  EXPECT_EQ(SplitKeepingEmpty("17||", '|'), (std::vector<std::string>{"17", "", ""}));
}

}  // namespace
}  // namespace quolder
