// The eight letter-class lookups of brenvik's word rewriting.
//
// Each lookup takes one character and returns its 1-based position in a
// fixed set, or 0 when the character is not in the set. Callers use the
// value both as a class test and as an index into tables parallel to the
// set (the doubled stop, the palatalised capital), so the order of every
// set is part of its meaning. letter_transcription.cc uses the first four,
// syllables.cc and stress_quantity.cc the rest and stop_index.
#ifndef PIPELINE_BRENVIK_LETTER_CLASSES_H_
#define PIPELINE_BRENVIK_LETTER_CLASSES_H_

namespace brenvik {

// k p t T f h s S W: an output character after which a stop is not doubled.
int voiceless_index(char c);
// k p t g b d f h s š(0xF0): a next letter before which a stop is not doubled.
int obstruent_index(char c);
// l n s t d: index into the palatalised capitals L N S T D.
int palatalisable_index(char c);
// k p t f W T: the stops, each doubled by itself.
int stop_index(char c);
// i e x y c q a o u: the vowels of the phoneme alphabet.
int vowel_index(char c);
// l m n r L N.
int sonorant_index(char c);
// t l n s d, and their palatalised capitals T L N S D, in the same order.
int palatal_lower_index(char c);
int palatal_upper_index(char c);

}  // namespace brenvik

#endif  // PIPELINE_BRENVIK_LETTER_CLASSES_H_
