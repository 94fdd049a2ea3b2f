// Reading a phoneme line of a sentence file (the layout brenfold writes,
// pipeline/brenfold/phoneme_line.h): the five codes at columns 0, 2, 4, 6 and
// 8, then four numbers: the position in the syllable, the syllable number,
// the word in the phrase and the word in the sentence. The numbers usually
// stand at columns 10, 12, 14-15 and 17 on, but a word of ten syllables, a
// syllable of ten phonemes or a phrase of 100 words widens a field and
// shifts the ones after it, so they are read by value, not by column.
#ifndef PIPELINE_BRENTALLY_PHONEME_LINE_COLUMNS_H_
#define PIPELINE_BRENTALLY_PHONEME_LINE_COLUMNS_H_

#include <string_view>

namespace pipeline {

struct PhonemeLineColumns {
  char previous = '\0';
  char current = '\0';
  char next = '\0';
  char stress = '\0';
  char phrase_position = '\0';
  int position_in_syllable = 0;
  int syllable_number = 0;
  int word_in_phrase = 0;
  int word_in_sentence = 0;
};

// Reads `line` (its line end may be there). A code column past the end of a
// short line reads as NUL. The numbers are the blank-separated fields after
// column 8, in order; a missing one reads as 0. A field is read as its
// leading decimal digits (0 when it starts with another byte, so a number is
// never negative); a number too wide for an int stops growing at
// kMaxColumnNumber.
PhonemeLineColumns ReadPhonemeLineColumns(std::string_view line);

inline constexpr int kMaxColumnNumber = 999999999;

}  // namespace pipeline

#endif  // PIPELINE_BRENTALLY_PHONEME_LINE_COLUMNS_H_
