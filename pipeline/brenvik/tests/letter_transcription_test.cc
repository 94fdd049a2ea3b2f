#include "pipeline/brenvik/letter_transcription.h"

#include <gtest/gtest.h>

#include <string>

#include "pipeline/brenvik/letter_classes.h"
#include "pipeline/brenvik/word_list.h"
#include "platform/cp1257.h"

namespace brenvik {
namespace {

using platform::W;

// The token as write_word_list prepares it, then its transcription.
std::string Transcribe(std::string token) {
  apply_suffix_rules(token);
  lower_ascii(token);
  return transcribe_word(token);
}

TEST(LetterTranscriptionTest, WholeWordExamples) {
  const std::pair<std::string, std::string> cases[] = {
      {"kapi", "kappi"},          {"akku", "akku"},
      {W("tüki"), "tykki"},       {W("väike"), "vxikke"},
      {W("sõber"), "sqber"},      {W("lõpp"), "lqpp"},
      {"kafe", "kaffe"},          {"pizza", "pitsa"},
      {"quiz", "kvuis"},          {"xylofon", "ksiloffon"},
      {W("šokk"), "Wokk"},        {W("žürii"), "Wyrii"},
      {"pot'", "poTT"},           {"ast'", "asT"},
      {"kal'l", "kaLL"},          {"pal'k", "paLkk"},
      {"perekond", "pere+kond"},  {"perekonna", "pere+konna"},
      {"ametl:ik", "amettlikk"},  {"Tallinn", "tallinn"},
  };
  for (const auto& [token, transcription] : cases) {
    EXPECT_EQ(Transcribe(token), transcription) << token;
  }
}

TEST(LetterTranscriptionTest, GeminationAndItsScan) {
  const std::pair<std::string, std::string> cases[] = {
      // No doubling at a word start, after a blank, '+' or '-'.
      {"ka-pa", "ka-pa"},
      {"ka+ta", "ka+ta"},
      {"ka pa", "ka pa"},
      // Not after a voiceless sound, also across '_'.
      {"kassi", "kassi"},
      {"as_ki", "as_ki"},
      {"a_ki", "a_kki"},
      // Not before an obstruent, marks and õ ä ö ü ž passed over.
      {W("atõk"), "atqkk"},
      {W("atõ"), "attq"},
      {"at:ka", "at:kka"},
      {W("atša"), "atWa"},
      // '+' ends the scan: nothing after it counts.
      {"at+ka", "att+ka"},
      {"e!k", "ekk"},
      // The letters that replace c and q are not stops of the source.
      {"aca", "aka"},
      {"aqa", "aka"},
  };
  for (const auto& [token, transcription] : cases) {
    EXPECT_EQ(Transcribe(token), transcription) << token;
  }
}

TEST(LetterTranscriptionTest, ForeignLettersAndCapitals) {
  const std::pair<std::string, std::string> cases[] = {
      {"ci", "tsi"},         {"ce", "tse"},    {"c:e", "ts:e"},  {"ca", "ka"},
      {"zz", "ts"},          {"za", "sa"},     {"wa", "va"},     {"ya", "ia"},
      {"qa", "ka"},          {"qua", "kvua"},
      // Windows-1257 capitals are not lowered, pass unchanged and leave the
      // word-start flag set, so the stop after them stays single.
      {W("Õpe"), W("Õpe")},  {W("õpe"), "qppe"},
      // An apostrophe after another letter, or first, is copied.
      {"'ta", "'ta"},        {"ka'a", "ka'a"},
      // ASCII capitals are lowered before the transcription.
      {"KALA", "kala"},
  };
  for (const auto& [token, transcription] : cases) {
    EXPECT_EQ(Transcribe(token), transcription) << token;
  }
}

TEST(LetterTranscriptionTest, ApostropheOfTheDoubledTIsConsumed) {
  std::string token = "pot'";
  EXPECT_EQ(transcribe_word(token), "poTT");
  EXPECT_EQ(token, "pot!");
}

TEST(LetterTranscriptionTest, OutputStopsBeforeTheBufferIsFull) {
  // Every x gives two letters: the walk stops while three bytes are left.
  std::string token(kMaxTokenLength, 'x');
  std::string out = transcribe_word(token);
  EXPECT_EQ(out.size(), 1022u);
  EXPECT_LT(out.size(), kTranscriptionBufferSize);
  EXPECT_EQ(out.substr(0, 4), "ksks");
}

TEST(LetterClassesTest, IndexOrders) {
  struct Case {
    int (*lookup)(char);
    std::string set;
  };
  const Case cases[] = {
      {voiceless_index, "kptTfhsSW"},   {obstruent_index, "kptgbdfhs\xF0"},
      {palatalisable_index, "lnstd"},   {stop_index, "kptfWT"},
      {vowel_index, "iexycqaou"},       {sonorant_index, "lmnrLN"},
      {palatal_lower_index, "tlnsd"},   {palatal_upper_index, "TLNSD"},
  };
  for (const Case& c : cases) {
    for (size_t i = 0; i < c.set.size(); ++i) EXPECT_EQ(c.lookup(c.set[i]), int(i) + 1) << c.set;
    EXPECT_EQ(c.lookup('\0'), 0);
    EXPECT_EQ(c.lookup('z'), 0);
    EXPECT_EQ(c.lookup('$'), 0);
  }
}

}  // namespace
}  // namespace brenvik
