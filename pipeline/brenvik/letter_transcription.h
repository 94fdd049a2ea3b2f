// Letter transcription: one rewritten, lower-cased token of the source text
// into the letters of the phoneme alphabet (pipeline/common/
// phoneme_alphabet.h). word_list.h calls it for every word; syllables.h
// takes its output.
//
// q x c y stand for õ ä ö ü, W for š and ž, T L N S D for the palatalised
// consonants (an apostrophe after l n s t d). Foreign letters c z w y x q
// become native ones, and a stop k p t f between voiced sounds is doubled
// (gemination), as Estonian pronounces it.
#ifndef PIPELINE_BRENVIK_LETTER_TRANSCRIPTION_H_
#define PIPELINE_BRENVIK_LETTER_TRANSCRIPTION_H_

#include <cstddef>
#include <string>

namespace brenvik {

// Size of the transcription buffer, its closing NUL included. A source
// character adds at most two output characters, so the walk stops before a
// character when fewer than three bytes are left: a transcription has at
// most 1,023 characters, and the rest of an over-long token is dropped.
inline constexpr size_t kTranscriptionBufferSize = 1024;

// Transcribes `token` (already rewritten by the suffix rules and
// lower-cased). `token` may be changed: an apostrophe consumed by the
// palatalised double t ("t'" giving TT) is overwritten with '!', which the
// walk passes over.
std::string transcribe_word(std::string& token);

}  // namespace brenvik

#endif  // PIPELINE_BRENVIK_LETTER_TRANSCRIPTION_H_
