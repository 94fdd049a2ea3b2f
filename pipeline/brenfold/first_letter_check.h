// The check that keeps the two inputs of brenfold in step: the first letter
// of each sentence's source line must be the first phoneme of its first
// word. When they differ, the sentence lines and the phonetic list have
// probably drifted apart, so brenfold shows both and waits for a key.
#ifndef PIPELINE_BRENFOLD_FIRST_LETTER_CHECK_H_
#define PIPELINE_BRENFOLD_FIRST_LETTER_CHECK_H_

#include <functional>
#include <ostream>
#include <string_view>

namespace pipeline {

// The word's letter: the character after the leading stress mark of the word
// line as read (before folding); NUL when the line is shorter.
char WordLetter(std::string_view word_line);

// The text's letter: the first character of the source line, or its second
// when the first is '"'; A-Z lowered, and õ ä ö ü š ž (either case) mapped to
// the phoneme letters q x c y 5 5 (`tapt` to `tpta`). NUL when the line is
// too short.
char TextLetter(std::string_view source_line);

// Compares the two letters of sentence `sentence_number`. When they differ,
// prints "%i %c %c %s %s\n" (number, word letter, text letter, word line and
// source line as read) and "\nMittevastavus sisendites - kas edasi?" to
// `out`, then waits for one key press through `read_key`, whatever the key.
// File text in the message is converted to UTF-8 for the console. Returns
// true when the letters matched.
bool FirstLetterCheck(int sentence_number, std::string_view word_line,
                      std::string_view source_line, std::ostream& out,
                      const std::function<int()>& read_key);

}  // namespace pipeline

#endif  // PIPELINE_BRENFOLD_FIRST_LETTER_CHECK_H_
