// Ending patterns, syllabification and mark insertion: the word-level
// operations a rule uses (engine.h applies the rules).
//
// Ending pattern tokens, matched from the pattern's last byte against the
// word from its last byte leftwards:
//   '+' '=' '?' '_'  skipped, consume nothing
//   '0'              a non-vowel; succeeds at once when the word is used up,
//                    fails at once on a vowel
//   '.'              any byte
//   '1'              a vowel whose right neighbour is the same byte
//   '2'              a vowel whose right neighbour differs, or the last byte
//   class letter     a member of its class, or the letter byte itself
//   other            that byte
// "Vowel" is class W of the character classes.
//
// A mark is an optional '¤' (0xA4, which makes the mark a backquote instead
// of an apostrophe) and a syllable number counted from the end of the
// hyphenated form; the mark goes before the first vowel at or after the
// start of that syllable.
#ifndef STRESS_MARKS_H_
#define STRESS_MARKS_H_

#include <string>
#include <string_view>

#include "common/char_classes.h"
#include "stress/outside_libraries.h"

namespace quolder {

// The longest word handed to `syllabify`, without its NUL.
inline constexpr size_t kMaxSyllabifyBytes = 255;

// The two marks.
inline constexpr char kStressMark = '\'';
inline constexpr char kBackquoteMark = '`';
// A mark starting with this byte ('¤') is a backquote.
inline constexpr unsigned char kBackquoteSign = 0xA4;
// The mark number that, like a mark that is no number, yields the empty form.
inline constexpr int kNoMark = 99;

struct SyllabifiedWord {
  int count = 0;     // the number of syllables
  std::string form;  // the word with '-' between syllables
};

// The syllabification with the greatest count above 0 (the first of equals);
// 0 and the empty form for the empty word or when there is none.
SyllabifiedWord best_syllabification(OutsideLibraries& outside, std::string_view word);

// Whether `word` ends as `pattern` describes.
bool match_pattern(const common::CharClassTable& classes, std::string_view word,
                   std::string_view pattern);

// The form syllabified once more (the text of the last node of the list),
// with the marks of one template alternative applied.
std::string apply_template(const common::CharClassTable& classes, OutsideLibraries& outside,
                           std::string_view form, std::string_view alternative);

// The marks of `marks` ('&' between them) applied from left to right, in
// one pass: each mark costs a walk over `form`, however many came before.
std::string apply_marks(const common::CharClassTable& classes, std::string form,
                        std::string_view marks);

// One mark applied to `form`: the empty form for an empty mark, 99, a mark
// that is no number or a syllable the form does not have; the form unchanged
// for 0 or below, when no vowel follows the syllable start, or for a
// backquote before a doubled vowel.
std::string insert_mark(const common::CharClassTable& classes, const std::string& form,
                        std::string_view mark);

}  // namespace quolder

#endif  // STRESS_MARKS_H_
