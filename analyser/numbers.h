// Number recognition: which words sanvik answers as a number, a number
// range, an ordinal or a Roman numeral without analysing them as words. The
// test runs on the word exactly as the caller wrote it (case kept), before
// normalisation; the analysis line itself is written by the engine.
#ifndef ANALYSER_NUMBERS_H_
#define ANALYSER_NUMBERS_H_

#include <string_view>

namespace sanvik {

// Type codes of the lines number recognition writes.
inline constexpr std::string_view kNumberTypeCode = "xx_N";   // numbers, ranges
inline constexpr std::string_view kOrdinalTypeCode = "xx_O";  // ordinals, Roman numerals
// The form code of every number line.
inline constexpr std::string_view kNumberFormCode = "------xx";

// The type code of the number line for `word`, or "" when it is no number.
// Tried in this order: a run of the capitals C D I L M V X ("xx_O", with no
// test of validity: IIII and MIX count); a word of letters only (no number);
// digits, or digits '-'s digits ("xx_N"); digits followed by full stops
// ("xx_O").
std::string_view number_type_code(std::string_view word);

}  // namespace sanvik

#endif  // ANALYSER_NUMBERS_H_
