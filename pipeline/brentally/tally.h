// The counts of brentally: phonemes, pauses, diphones, diphthongs and the
// lengths of syllables, words, phrases and sentences, gathered line by line
// from the sentence files. reports.h writes them out.
#ifndef PIPELINE_BRENTALLY_TALLY_H_
#define PIPELINE_BRENTALLY_TALLY_H_

#include <cstdint>

#include "pipeline/brentally/phoneme_line_columns.h"
#include "pipeline/brentally/phoneme_table.h"

namespace pipeline {

// Units counted by their length (`slps`, `sons`, `fras`, `laus`). Lengths 0
// to 99 have their own entry; a longer unit is kept in `longer`, so it
// counts in the totals while no length list shows it.
struct LengthCounts {
  static constexpr int kEntries = 100;
  int64_t by_length[kEntries] = {};
  int64_t longer = 0;

  void Add(int length);
  int64_t Total() const;
};

class Tally {
 public:
  // Each sentence file starts with no previous line.
  void StartFile();
  // Counts one phoneme line.
  void CountLine(const PhonemeLineColumns& line);
  // Closes the last syllable, word, phrase and sentence of the file.
  void EndFile();

  // Counts by phoneme index (`sag` to `sag4`); `all[kPauseIndex]` counts
  // pauses.
  int64_t all[kPhonemeCount] = {};
  int64_t stressed[kPhonemeCount] = {};
  int64_t unstressed[kPhonemeCount] = {};
  int64_t inside_phrase[kPhonemeCount] = {};
  int64_t phrase_last_word[kPhonemeCount] = {};
  // Diphones (`ylem`): [first phoneme][second phoneme].
  int64_t diphones[kPhonemeCount][kPhonemeCount] = {};
  // Vowel pairs in one syllable (`dif`): [row][column] of phoneme_table.h.
  int64_t diphthongs[kDiphthongRows][kDiphthongColumns] = {};
  LengthCounts syllables;  // syllables by phonemes
  LengthCounts words;      // words by syllables
  LengthCounts phrases;    // phrases by words
  LengthCounts sentences;  // sentences by words

  // "Foneeme": every phoneme, pauses left out.
  int64_t PhonemeTotal() const;

 private:
  // The numbers of the line before, 0 at the start of each file.
  int previous_position_ = 0;
  int previous_syllable_ = 0;
  int previous_word_in_phrase_ = 0;
  int previous_word_in_sentence_ = 0;
  // The first phoneme line of the whole scan closes no unit.
  bool first_line_of_scan_ = true;
};

}  // namespace pipeline

#endif  // PIPELINE_BRENTALLY_TALLY_H_
