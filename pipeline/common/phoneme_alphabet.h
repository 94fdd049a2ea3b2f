// The phoneme alphabet of the transcription pipeline: the letters and marks
// that brenvik writes into its word part lines and that brenfold and
// brentally read back. One character stands for one phoneme.
//
// Stage by stage: the letter transcription (pipeline/brenvik) writes q x c y
// for õ ä ö ü, 'W' for š and ž, and the capitals T L N S D for palatalised
// consonants; the syllable stage adds the marks below, '4' for n before k or
// g, and turns every 'W' into '5'; brenfold folds a letter with its quantity
// mark into one long phoneme code. Marker lines (punctuation) are described
// in marker_line.h.
#ifndef PIPELINE_COMMON_PHONEME_ALPHABET_H_
#define PIPELINE_COMMON_PHONEME_ALPHABET_H_

#include <string_view>

namespace pipeline {

// Marks inside a word part line.
inline constexpr char kPrimaryStress = '%';
inline constexpr char kSecondaryStress = '"';
inline constexpr char kSyllableBoundary = '$';
inline constexpr char kQuantityMark = ':';
// Not written by brenvik: the pause that brenfold shows as the neighbour of a
// phoneme at a phrase or sentence edge.
inline constexpr char kPause = '#';

// Phonemes written as digits by the syllable stage.
inline constexpr char kNgPhoneme = '4';  // n before k or g
inline constexpr char kShPhoneme = '5';  // š and ž (written 'W' until then)
// The letter the transcription writes for š and ž.
inline constexpr char kShLetter = 'W';

// Letter sets of the alphabet. The order is the index order that brenvik's
// letter-class lookups return (1-based), so it matters.
inline constexpr std::string_view kVowels = "iexycqaou";
inline constexpr std::string_view kStops = "kptfWT";
inline constexpr std::string_view kSonorants = "lmnrLN";
// Palatalisable consonants and their palatalised capitals, pairwise.
inline constexpr std::string_view kPalatalisable = "tlnsd";
inline constexpr std::string_view kPalatalised = "TLNSD";

}  // namespace pipeline

#endif  // PIPELINE_COMMON_PHONEME_ALPHABET_H_
