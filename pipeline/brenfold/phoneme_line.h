// One line of a sentence file after its first: a phoneme with its left and
// right neighbour and its place in syllable, word, phrase and sentence.
// brentally (pipeline/brentally) reads these lines back by fixed columns.
#ifndef PIPELINE_BRENFOLD_PHONEME_LINE_H_
#define PIPELINE_BRENFOLD_PHONEME_LINE_H_

#include <string>

namespace pipeline {

// Stress of the syllable a phoneme lies in (`stress_class`).
inline constexpr char kUnstressed = '0';
inline constexpr char kPrimaryStressed = 'P';    // after a '%' mark
inline constexpr char kSecondaryStressed = 'K';  // after a '"' mark

// Place of a phoneme's word before punctuation (`phrase_position`).
inline constexpr char kInsidePhrase = '0';
inline constexpr char kBeforePhraseEnd = 'F';    // the word before , : ; -
inline constexpr char kBeforeSentenceEnd = 'L';  // the word before . ? !

struct PhonemeLine {
  char previous = '#';
  char current = '#';
  char next = '#';
  char stress = kUnstressed;
  char phrase_position = kInsidePhrase;
  int position_in_syllable = 0;
  int syllable_number = 0;
  int word_in_phrase = 0;
  int word_in_sentence = 0;
};

// The line in the format "%c %c %c %c %c %i %i %2i %2i", without its line
// end. While the two positions have one digit and the word numbers at most
// two, every field stands at a fixed column: the characters at 0, 2, 4, 6 and
// 8, the numbers at 10, 12, 14-15 and 17-18.
std::string FormatPhonemeLine(const PhonemeLine& line);

}  // namespace pipeline

#endif  // PIPELINE_BRENFOLD_PHONEME_LINE_H_
