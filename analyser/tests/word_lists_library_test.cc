// Apostrophe and hyphen words and the indeclinables through the real shared
// library over the bundled sample data: "yla-tab." endings after an
// apostrophe or a hyphen, with and without a clitic; indeclinables of
// "indekl.ls", refused after a clitic, analysed further when marked " >",
// in every output form; and the word lists' lines of the start-up log.
#include <string>

#include <gtest/gtest.h>

#include "analyser/tests/sample_library.h"
#include "platform/cp1257.h"

namespace sanvik {
namespace {

using platform::W;

using WordListsLibraryTest = testing::SampleLibraryTest;

TEST_F(WordListsLibraryTest, EndingsAfterAnApostropheOrAHyphen) {
  EXPECT_EQ(Ask("Tallinn'a\nBordeaux'sse\nSMS'igi\nSMS'ki\nSMS'iki\n"
                "SMS-iga\nSMS-ki\nSMS-igi\nabc-gi\n",
                ""),
            "tallinn'a =tallinn  (sg-gen--  >tallinn !xx_Q\r\n"
            "bordeaux'sse =bordeaux  (sg-ill--  >bordeaux !xx_Q\r\n"
            "sms'igi =sms  (sg-gen--^  >sms !xx_Q\r\n"
            "sms'ki =sms  (sg-nom--^  >sms !xx_Q\r\n"
            "### SMS'iki\r\n"  // "ki" after a clitic letter: the path gives up
            "sms-iga =sms  (sg-kom--  >sms !xx_Q\r\n"
            "sms-ki =sms  (sg-nom--^  >sms !xx_Q\r\n"
            "sms-igi =sms  (sg-gen--^  >sms !xx_Q\r\n"
            "### abc-gi\r\n");  // "gi" after the hyphen: "gi" goes on alone
}

TEST_F(WordListsLibraryTest, Indeclinables) {
  EXPECT_EQ(Ask("JA\nkuigi\nalleski\njagi\nüleeile\nnii-öelda\nhommikul\n", ""),
            W("ja =ja  (--------  >ja !00_J\r\n"
              // "kui" without its clitic is a conjunction: no line for it.
              "kuigi =kuigi  (--------  >kuigi !00_J\r\n"
              "alleski =alles  (--------^  >alles !00_D\r\n"
              "### jagi\r\n"
              "üleeile =üleeile  (--------  >üle+eile !00_D\r\n"
              "nii-öelda =nii-öelda  (--------  >nii-öelda !00_D\r\n"
              // Marked " >": the inflection of the word follows.
              "hommikul =hommikul  (--------  >hommikul !00_D\r\n"
              "hommikul =hommiku  (sg-ade--  >hommik !02_S\r\n"));
}

TEST_F(WordListsLibraryTest, IndeclinableLinesInEveryOutputForm) {
  const struct {
    const char* option;
    const char* answer;
  } cases[] = {
      {"", "kui =kui  (--------  >kui !00_JD\r\nkuski =kus  (--------^  >kus !00_D\r\n"},
      // No row of "fcodes.ini" converts "--------".
      {"--form 1", "kui =kui  (--------  >kui !00_JD\r\nkuski =kus  (--------^  >kus !00_D\r\n"},
      {"--form 2", "kui =kui  (--------  >kui !00_JD\r\nkuski =kus  (--------^  >kus !00_D\r\n"},
      // Form 4: one line per part-of-speech letter, the text of the first
      // row the file left unfilled.
      {"--form 3",
       "    kui+0 //_J_ --------, // \xA4 kui =kui  (--------  >kui !00_JD\r\n"
       "    kui+0 //_D_ --------, // \xA4 kui =kui  (--------  >kui !00_JD\r\n"
       "    kus+ki //_D_ --------, // \xA4 kuski =kus  (--------^  >kus !00_D\r\n"},
  };
  for (const auto& c : cases) EXPECT_EQ(Ask("kui\nkuski\n", c.option), c.answer) << c.option;
}

TEST_F(WordListsLibraryTest, StartUpLogCountsTheLists) {
  const std::string log = Ask("?\n", "");
  const std::string at = "Avan: " + data_folder() + "/";
  for (const std::string& lines :
       {at + "osised.ls\r\n... max 10000, kasutatud ",
        at + "osad.ls\r\n...esikomponente tuli ", std::string("\r\n...tagakomponente tuli "),
        "\r\n" + at + "yh_verb.ls\r\n"}) {
    EXPECT_NE(log.find(lines), std::string::npos) << lines;
  }
}

}  // namespace
}  // namespace sanvik
