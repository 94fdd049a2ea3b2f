// Syllabification of a transcribed word (letter_transcription.h): the word
// is cut into word parts at '+' and '-', each part gets its syllable
// boundaries '$', goes through mark_stress_quantity (stress_quantity.h) and
// becomes one word part line of the phonetic list.
#ifndef PIPELINE_BRENVIK_SYLLABLES_H_
#define PIPELINE_BRENVIK_SYLLABLES_H_

#include <cstddef>
#include <string>
#include <string_view>

namespace brenvik {

// A word part line holds at most this many characters: the 1,024-byte work
// buffer of a part less its NUL. A longer marked part (only a word of
// hundreds of letters gets there) is cut at this length.
inline constexpr size_t kMaxPartLineLength = 1023;

// Appends one word part line per part of `word`, each followed by "\n", to
// `out`. An empty part (two separators in a row, a separator at an end)
// gives the line "%".
//
// Boundaries: a vowel after a consonant opens a syllable at that consonant;
// of three vowels in a row the third opens one when it differs from the
// second, and a doubled vowel after another vowel opens one a position
// before the doubled pair. A boundary is placed only after the previous one
// and never at the start of the part (which counts as the first boundary):
// for a vowel pair followed by a doubled vowel, as in "aeoo", the doubled
// vowel then stays in the syllable the third vowel opened ("ae$oo"), so every
// character is written once and the boundaries stay in order.
void syllabify_word(std::string_view word, std::string& out);

}  // namespace brenvik

#endif  // PIPELINE_BRENVIK_SYLLABLES_H_
