// Phoneme lines of the sentence files. See phoneme_line.h.
#include "pipeline/brenfold/phoneme_line.h"

#include <cstdio>

namespace pipeline {

std::string FormatPhonemeLine(const PhonemeLine& line) {
  // Nine one-character fields and four ints of at most 11 characters each.
  char text[80];
  int n = std::snprintf(text, sizeof text, "%c %c %c %c %c %i %i %2i %2i", line.previous,
                        line.current, line.next, line.stress, line.phrase_position,
                        line.position_in_syllable, line.syllable_number, line.word_in_phrase,
                        line.word_in_sentence);
  // A NUL phoneme (a NUL byte in the list) is a character like any other.
  return std::string(text, n > 0 ? static_cast<size_t>(n) : 0);
}

}  // namespace pipeline
