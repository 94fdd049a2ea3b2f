#include "pipeline/brentally/tally.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace pipeline {
namespace {

// Counts the sentence files given as their phoneme lines.
void CountFiles(Tally& tally, const std::vector<std::vector<std::string>>& files) {
  for (const auto& lines : files) {
    tally.StartFile();
    for (const std::string& line : lines) tally.CountLine(ReadPhonemeLineColumns(line));
    tally.EndFile();
  }
}

int Index(char code) { return PhonemeIndex(code, kPhonemeCount); }

// One sentence of `words` one-phoneme words "a", as brenfold writes it: from
// 100 words on the word numbers take three columns and shift the line.
std::vector<std::string> SentenceOfWords(int words) {
  std::vector<std::string> lines;
  for (int w = 1; w <= words; ++w) {
    char line[40];
    std::snprintf(line, sizeof line, "%c a %c P 0 1 1 %2i %2i", w == 1 ? '#' : 'a',
                  w == words ? '#' : 'a', w, w);
    lines.push_back(line);
  }
  return lines;
}

TEST(TallyTest, DiphthongsAreVowelPairsInOneSyllable) {
  Tally tally;
  CountFiles(tally, {{"# l a P 0 1 1  1  1", "l a i P 0 2 1  1  1", "a i # P 0 3 1  1  1"},
                     // split by a syllable boundary
                     {"# k a P 0 1 1  1  1", "k a i P 0 2 1  1  1", "a i # 0 0 1 2  1  1"},
                     // a short vowel and the same short vowel
                     {"# a a P 0 1 1  1  1", "a a # P 0 2 1  1  1"},
                     // a short vowel and its own long code
                     {"# i I P 0 1 1  1  1", "i I # P 0 2 1  1  1"}});
  EXPECT_EQ(tally.diphthongs[DiphthongRow('a')][DiphthongColumn('i')], 1);
  EXPECT_EQ(tally.diphthongs[DiphthongRow('a')][DiphthongColumn('a')], 0);
  EXPECT_EQ(tally.diphthongs[DiphthongRow('i')][DiphthongColumn('I')], 1);
  for (const ReportedDiphthong& d : ReportedDiphthongs()) {
    EXPECT_FALSE(d.row == DiphthongRow('i') && d.column == DiphthongColumn('I'));
  }
}

TEST(TallyTest, DiphonesStayInsideWordsOrFollowAPause) {
  Tally tally;
  // Two one-syllable words in one phrase, then a pause.
  CountFiles(tally, {{"# k a P 0 1 1  1  1", "k a t P 0 2 1  1  1", "a t u P 0 1 1  2  2",
                      "t u # P 0 2 1  2  2"}});
  EXPECT_EQ(tally.diphones[kPauseIndex][Index('k')], 1);
  EXPECT_EQ(tally.diphones[Index('k')][Index('a')], 1);
  EXPECT_EQ(tally.diphones[Index('a')][Index('t')], 0);  // across the word boundary
  EXPECT_EQ(tally.diphones[Index('t')][Index('u')], 1);
  EXPECT_EQ(tally.diphones[Index('u')][kPauseIndex], 1);
  EXPECT_EQ(tally.all[kPauseIndex], 1);
  EXPECT_EQ(tally.PhonemeTotal(), 4);
  // Both words have one syllable of two phonemes.
  EXPECT_EQ(tally.words.by_length[1], 2);
  EXPECT_EQ(tally.syllables.by_length[2], 2);
  EXPECT_EQ(tally.phrases.by_length[2], 1);
  EXPECT_EQ(tally.sentences.by_length[2], 1);
}

TEST(TallyTest, CodesOutsideTheTableCountOnlyInTheBoundaries) {
  Tally tally;
  CountFiles(tally, {{"# % a P 0 1 1  1  1", "% a # P 0 2 1  1  1"}});
  EXPECT_EQ(tally.PhonemeTotal(), 1);
  EXPECT_EQ(tally.all[kPauseIndex], 1);
  EXPECT_EQ(tally.diphones[Index('#')][Index('a')], 0);
  EXPECT_EQ(tally.syllables.by_length[2], 1);
}

TEST(TallyTest, SentenceLengths) {
  Tally tally;
  CountFiles(tally, {SentenceOfWords(60), SentenceOfWords(95), SentenceOfWords(150)});
  EXPECT_EQ(tally.sentences.by_length[60], 1);
  EXPECT_EQ(tally.sentences.by_length[95], 1);
  // Past the last entry: in the total, in no entry.
  EXPECT_EQ(tally.sentences.longer, 1);
  EXPECT_EQ(tally.sentences.Total(), 3);
  EXPECT_EQ(tally.words.by_length[1], 60 + 95 + 150);
  EXPECT_EQ(tally.phrases.by_length[60], 1);
  EXPECT_EQ(tally.phrases.by_length[95], 1);
  EXPECT_EQ(tally.phrases.longer, 1);
}

TEST(TallyTest, LongSentencesDoNotWrapIntoFalseBoundaries) {
  // Word numbers past 127 would turn negative in 8 bits and look like the
  // start of a new sentence.
  Tally tally;
  CountFiles(tally, {SentenceOfWords(300)});
  EXPECT_EQ(tally.sentences.Total(), 1);
  EXPECT_EQ(tally.sentences.longer, 1);
}

}  // namespace
}  // namespace pipeline
