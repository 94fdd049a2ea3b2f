// Reading a phoneme line of a sentence file by its fixed columns (the
// layout brenfold writes, pipeline/brenfold/phoneme_line.h): the codes at
// columns 0, 2, 4, 6 and 8, the position in the syllable at 10, the
// syllable number at 12, the word in the phrase at 14-15 and the word in the
// sentence from 17 to the end of the line.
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
  int position_in_syllable = 0;  // 0-9
  int syllable_number = 0;       // 0-9
  int word_in_phrase = 0;        // 0-99
  int word_in_sentence = 0;      // 0 and up
};

// Reads `line` (its line end may be there) column by column. A column past
// the end of a short line reads as NUL or as an empty number. A number skips
// leading blanks and stops at the first byte that is not a digit within its
// columns, so it is never negative; a number too wide for an int stops
// growing at kMaxColumnNumber.
PhonemeLineColumns ReadPhonemeLineColumns(std::string_view line);

inline constexpr int kMaxColumnNumber = 999999999;

}  // namespace pipeline

#endif  // PIPELINE_BRENTALLY_PHONEME_LINE_COLUMNS_H_
