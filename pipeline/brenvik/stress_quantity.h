// Stress and quantity marks of one syllabified word part (syllables.h):
// the primary and secondary stress marks, the quantity mark ':' moved from
// before its vowel to the sound that carries the overlong quantity,
// palatalisation and glides after the stressed syllable, and the last sound
// rules (a stop moving into the next syllable, '4' for n before k or g, '5'
// for W).
#ifndef PIPELINE_BRENVIK_STRESS_QUANTITY_H_
#define PIPELINE_BRENVIK_STRESS_QUANTITY_H_

#include <cstddef>
#include <string>

namespace brenvik {

// Room for recorded positions in the class pattern of one quantity mark.
// No pattern of the quantity table is longer than six elements, so a ':'
// whose pattern would need more room can never match: it is left where it
// stands, like any ':' without a fitting pattern.
inline constexpr size_t kPatternPositions = 40;

// Rewrites one word part in place; the result begins with the stress mark
// '%' (or '"' when the primary stress lies on a later syllable).
void mark_stress_quantity(std::string& part);

}  // namespace brenvik

#endif  // PIPELINE_BRENVIK_STRESS_QUANTITY_H_
