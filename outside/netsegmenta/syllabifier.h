// The rule-based Estonian syllabifier behind the netsegmenta stand-in
// (netsegmenta.h holds the C interface).
//
// Rules, applied to each part of the word between hyphens (a hyphen already
// in the word stays where it is):
//   - vowels are a e i o u y õ ä ö ü, in either letter case; every other byte
//     counts as a consonant;
//   - the first two vowels of the part's first vowel sequence stay together
//     (a long vowel or a diphthong of the first syllable: "kool", "lau-a");
//   - in later vowel sequences two equal vowels stay together (a long vowel:
//     "i-dee"), a vowel followed by a final 'i' of its sequence makes a
//     diphthong ("pa-re-maid"), and any other two vowels split ("raa-di-o");
//   - between two syllable nuclei, only the last consonant of the cluster
//     opens the next syllable ("kir-ju-ta-ma", "laul-ma", "e-ma");
//   - consonants before the first vowel and after the last one stay with
//     the first and the last syllable;
//   - a part without a vowel is one syllable; an empty part (two hyphens in
//     a row, a hyphen at an end) adds none.
#ifndef OUTSIDE_NETSEGMENTA_SYLLABIFIER_H_
#define OUTSIDE_NETSEGMENTA_SYLLABIFIER_H_

#include <string>
#include <string_view>

namespace outside {

struct Syllabification {
  std::string text;  // the word with '-' between syllables
  int count = 0;     // the number of syllables
};

Syllabification SyllabifyWord(std::string_view word);

}  // namespace outside

#endif  // OUTSIDE_NETSEGMENTA_SYLLABIFIER_H_
