// The counts of brentally. See tally.h.
#include "pipeline/brentally/tally.h"

namespace pipeline {

// Lengths outside 0 to kEntries - 1, negative ones included, go to `longer`: they count in Total
// but in no by_length row.
void LengthCounts::Add(int length) {
  if (length >= 0 && length < kEntries) {
    ++by_length[length];
  } else {
    ++longer;
  }
}

int64_t LengthCounts::Total() const {
  int64_t total = longer;
  for (int64_t n : by_length) total += n;
  return total;
}

// With the counters at 0, a first line whose position is 1 or more does not close a syllable, and
// EndFile of a file with no phoneme lines adds nothing.
void Tally::StartFile() {
  previous_position_ = 0;
  previous_syllable_ = 0;
  previous_word_in_phrase_ = 0;
  previous_word_in_sentence_ = 0;
}

void Tally::CountLine(const PhonemeLineColumns& line) {
  // A position that does not grow closes the syllable: 3 then 1 adds a syllable of 3.
  const bool new_syllable = line.position_in_syllable <= previous_position_;
  // A falling syllable number (2 then 1) or two one-syllable words in a row (1 then 1) starts a
  // word. Equal numbers never start a sentence.
  const bool new_word =
      new_syllable && (line.syllable_number < previous_syllable_ ||
                       (line.syllable_number == 1 && previous_syllable_ == 1));
  const bool new_phrase =
      new_word && (line.word_in_phrase < previous_word_in_phrase_ ||
                   (line.word_in_phrase == 1 && previous_word_in_phrase_ == 1));
  const bool new_sentence = new_phrase && line.word_in_sentence < previous_word_in_sentence_;
  // Only the very first line of the whole scan closes nothing; the flag is not reset per file.
  if (!first_line_of_scan_) {
    // The previous line's numbers are the closed unit's length, since its last line holds the
    // highest position.
    if (new_syllable) syllables.Add(previous_position_);
    if (new_word) words.Add(previous_syllable_);
    if (new_phrase) phrases.Add(previous_word_in_phrase_);
    if (new_sentence) sentences.Add(previous_word_in_sentence_);
  }
  first_line_of_scan_ = false;

  // The pause is never a current phoneme.
  int current = PhonemeIndex(line.current, kPauseIndex);
  if (current >= 0) {
    ++all[current];
    // Only stress '0' counts as unstressed; any other byte counts as stressed.
    ++(line.stress == '0' ? unstressed : stressed)[current];
    ++(line.phrase_position == '0' ? inside_phrase : phrase_last_word)[current];
    // The pause gets its occurrences only here, as phoneme → pau pairs.
    if (line.next == '#') {
      ++diphones[current][kPauseIndex];
      ++all[kPauseIndex];
    }
    // Pairs inside a word and from a pause into a word; never across a word
    // boundary without a pause.
    if (line.previous == '#' || !new_word) {
      // The limit of 60 lets a previous '#' form pau → phoneme pairs.
      int previous = PhonemeIndex(line.previous, kPhonemeCount);
      if (previous >= 0) ++diphones[previous][current];
    }
  }

  previous_position_ = line.position_in_syllable;
  previous_syllable_ = line.syllable_number;
  previous_word_in_phrase_ = line.word_in_phrase;
  previous_word_in_sentence_ = line.word_in_sentence;

  // A vowel pair in one syllable: the previous phoneme is in the same
  // syllable unless this one opens it.
  if (line.position_in_syllable != 1) {
    int row = DiphthongRow(line.previous);
    int column = DiphthongColumn(line.current);
    // row != column drops only a short vowel paired with itself: previous 'a' (row 7) and current
    // 'I' (column 10) count as "ai:".
    if (row > 0 && column > 0 && row != column) ++diphthongs[row][column];
  }
}

// Closes the units open at the file's end: a last line with position 2 and syllable 3 adds a
// syllable of 2 and a word of 3.
void Tally::EndFile() {
  if (previous_position_ != 0) syllables.Add(previous_position_);
  if (previous_syllable_ != 0) words.Add(previous_syllable_);
  if (previous_word_in_phrase_ != 0) phrases.Add(previous_word_in_phrase_);
  if (previous_word_in_sentence_ != 0) sentences.Add(previous_word_in_sentence_);
}

int64_t Tally::PhonemeTotal() const {
  int64_t total = 0;
  // The pause at index 59 is left out, so the total counts phonemes only.
  for (int i = 0; i < kPauseIndex; ++i) total += all[i];
  return total;
}

}  // namespace pipeline
