// Apostrophe and hyphen words and the indeclinables, through an engine with
// its own "yla-tab.", "indekl.ls" and a one-row ending table: a word that
// reaches inflection shows up as one "17_S" line, so each answer tells which
// path wrote what.
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "analyser/engine.h"
#include "analyser/tests/engine_testing.h"
#include "analyser/tests/fake_services.h"
#include "platform/cp1257.h"

namespace sanvik {
namespace {

using platform::W;
using testing::AskText;

constexpr std::string_view kEndings =
    "# yla-tab.\r\n"
    ",sg-nom--\r\n"
    "a,sg-gen--\r\n"
    "i,sg-gen--\r\n"
    "a,sg-par--\r\n"  // a second row with the same ending: a second line
    "iga,sg-kom--\r\n";

class ApostropheHyphenTest : public ::testing::Test {
 protected:
  ApostropheHyphenTest() {
    folders_.WriteData("yla-tab", kEndings);
    folders_.WriteData("indekl.ls",
                       W("ja 00_J\r\n"
                         "ka 00_D\r\n"
                         "nagu 00_D >\r\n"
                         "üle+üldse 00_D\r\n"
                         "Õhtuti 00_D\r\n"
                         "ŠÄH 00_I\r\n"
                         "üle-eile 00_D\r\n"
                         "nii-öelda 00_D >\r\n"
                         "kuku-ku 00_I\r\n"));
    folders_.WriteData("form-tab", "0,sg_n,,17\r\n");
    folders_.WriteData("fcodes.ini", testing::kTestOutputCodes);
  }

  // Words (Windows-1257) that inflection knows as type-17 lemmas of their own.
  void KnowStems(std::initializer_list<std::string> stems) {
    for (const std::string& stem : stems) {
      services_.lemmas[{stem, 17, ""}] = stem;
      services_.types[stem] = "17_S";
    }
  }

  std::unique_ptr<Engine> Build() { return folders_.Build(/*with_variable=*/true, &services_); }

  struct Case {
    std::string word;    // UTF-8, as the caller writes it
    std::string answer;  // UTF-8
  };

  void ExpectAnswers(Engine& engine, std::initializer_list<Case> cases) {
    for (const Case& c : cases) EXPECT_EQ(AskText(engine, W(c.word)), W(c.answer)) << c.word;
  }

  testing::EngineFolders folders_;
  testing::FakeServices services_;
};

TEST_F(ApostropheHyphenTest, ApostropheWords) {
  KnowStems({"smsiki", "smsxgi"});
  auto engine = Build();
  ExpectAnswers(*engine, {
      {"Tallinn'a",
       "tallinn'a =tallinn  (sg-gen--  >tallinn !xx_Q\r\n"
       "tallinn'a =tallinn  (sg-par--  >tallinn !xx_Q\r\n"},
      {"Tallinn`a",  // a grave accent is an apostrophe
       "tallinn'a =tallinn  (sg-gen--  >tallinn !xx_Q\r\n"
       "tallinn'a =tallinn  (sg-par--  >tallinn !xx_Q\r\n"},
      {"rock'n'roll'i", "rock'n'roll'i =rock'n'roll  (sg-gen--  >rock'n'roll !xx_Q\r\n"},
      {"abc'", "abc' =abc  (sg-nom--  >abc !xx_Q\r\n"},  // no ending: "0"
      // "gi" after the clitic letter i: the ending i, with the clitic mark.
      {"SMS'igi", "sms'igi =sms  (sg-gen--^  >sms !xx_Q\r\n"},
      // The ending is exactly "ki": removed without a test, "0" looked up.
      {"SMS'ki", "sms'ki =sms  (sg-nom--^  >sms !xx_Q\r\n"},
      {"SMS'gi", "sms'gi =sms  (sg-nom--^  >sms !xx_Q\r\n"},
      // "ki" after a clitic letter, "gi" after another: the path gives up and
      // the word goes on without its apostrophes.
      {"SMS'iki", "sms'iki =smsiki  (sg_n  >smsiki !17_S\r\n"},
      {"SMS'xgi", "sms'xgi =smsxgi  (sg_n  >smsxgi !17_S\r\n"},
      // No row has the ending: nothing written, the word goes on.
      {"abc'xyz", "### abc'xyz\r\n"},
  });
}

TEST_F(ApostropheHyphenTest, HyphenWords) {
  KnowStems({"gi", "xyz"});
  auto engine = Build();
  ExpectAnswers(*engine, {
      {"SMS-iga", "sms-iga =sms  (sg-kom--  >sms !xx_Q\r\n"},
      {"abc-i", "abc-i =abc  (sg-gen--  >abc !xx_Q\r\n"},
      {"a-b-a",
       "a-b-a =a-b  (sg-gen--  >a-b !xx_Q\r\n"
       "a-b-a =a-b  (sg-par--  >a-b !xx_Q\r\n"},
      // "ki" after the hyphen is removed; the empty ending is looked up as "0".
      {"abc-ki", "abc-ki =abc  (sg-nom--^  >abc !xx_Q\r\n"},
      {"abc-igi", "abc-igi =abc  (sg-gen--^  >abc !xx_Q\r\n"},
      // "gi" after the hyphen: the path gives up, and "gi" goes to the main
      // path with the prefix "abc-".
      {"abc-gi", "abc-gi =gi  (sg_n  >abc-gi !17_S\r\n"},
      {"abc-xyz", "abc-xyz =xyz  (sg_n  >abc-xyz !17_S\r\n"},
      {"abc-zzz", "### abc-zzz\r\n"},
  });
}

TEST_F(ApostropheHyphenTest, Indeclinables) {
  KnowStems({"nagu", W("öelda")});
  auto engine = Build();
  ExpectAnswers(*engine, {
      {"ja", "ja =ja  (--------  >ja !00_J\r\n"},
      {"JA", "ja =ja  (--------  >ja !00_J\r\n"},
      // Looked up without '+', shown with it; keys with capitals found by
      // lower-case words.
      {"üleüldse", "üleüldse =üleüldse  (--------  >üle+üldse !00_D\r\n"},
      {"õhtuti", "õhtuti =õhtuti  (--------  >Õhtuti !00_D\r\n"},
      {"Šäh", "šäh =šäh  (--------  >ŠÄH !00_I\r\n"},
      // Without its clitic: an adverb takes it, a conjunction or an
      // interjection does not (and nothing else knows the word).
      {"kagi", "kagi =ka  (--------^  >ka !00_D\r\n"},
      {"jagi", "### jagi\r\n"},
      {"šähki", "### šähki\r\n"},
      // " >": the line, and the word is analysed further as well.
      {"nagu", "nagu =nagu  (--------  >nagu !00_D\r\nnagu =nagu  (sg_n  >nagu !17_S\r\n"},
      // Whole hyphenated words, with and without a clitic.
      {"üle-eile", "üle-eile =üle-eile  (--------  >üle-eile !00_D\r\n"},
      {"üle-eilegi", "üle-eilegi =üle-eile  (--------^  >üle-eile !00_D\r\n"},
      {"kuku-ku", "kuku-ku =kuku-ku  (--------  >kuku-ku !00_I\r\n"},
      // An interjection refused after its clitic: the hyphen path goes on to
      // the ending "ku", which no row has, and the main path finds nothing.
      {"kuku-kugi", "### kuku-kugi\r\n"},
      // A hyphenated " >" entry writes its line once, then the part after the
      // hyphen is analysed with the prefix.
      {"nii-öelda",
       "nii-öelda =nii-öelda  (--------  >nii-öelda !00_D\r\n"
       "nii-öelda =öelda  (sg_n  >nii-öelda !17_S\r\n"},
      {"nii-öeldagi",
       "nii-öeldagi =nii-öelda  (--------^  >nii-öelda !00_D\r\n"
       "nii-öeldagi =öelda  (sg_n^  >nii-öelda !17_S\r\n"},
  });
}

TEST_F(ApostropheHyphenTest, IndeclinableLineInEveryOutputForm) {
  auto engine = Build();
  const struct {
    int form;
    std::string answer;
  } cases[] = {
      {1, "kagi =ka  (--------^  >ka !00_D\r\n"},
      {2, "kagi =ka  (--------^  >ka !00_D\r\n"},  // no row converts "--------"
      {3, "kagi =ka  (--------^  >ka !00_D\r\n"},
      // Form 4 takes the text of the first row the file left unfilled.
      {4, "    ka+gi //_D_ --------, // \xA4 kagi =ka  (--------^  >ka !00_D\r\n"},
  };
  for (const auto& c : cases) {
    engine->sea_vxljundvorm(c.form - 1);
    EXPECT_EQ(AskText(*engine, "kagi"), c.answer) << c.form;
  }
}

}  // namespace
}  // namespace sanvik
