// Folding of quantity marks: in a sentence file a letter that carries the
// quantity mark ':' is one long phoneme with a code of its own, so that every
// phoneme is one character. brenfold (brenfold.h) folds each word part line
// before it walks its phonemes.
#ifndef PIPELINE_BRENFOLD_FOLD_LENGTH_MARKS_H_
#define PIPELINE_BRENFOLD_FOLD_LENGTH_MARKS_H_

#include <string>
#include <string_view>

namespace pipeline {

// Short phoneme codes and their long codes, pairwise (`pf` and `pt`).
inline constexpr std::string_view kShortCodes = "aefhijklLmnNoprsStTuvqxcy45";
inline constexpr std::string_view kLongCodes = "AEFHIJK12MBGOPRWZ67UVQXCY89";
static_assert(kShortCodes.size() == 27 && kLongCodes.size() == 27);

// The long code of `c`, or `c` itself when it has none (b, d, g, D, w, a long
// code, a mark).
char LongCode(char c);

// The word of a line as read from the merged phonetic list: the line end is
// left out and every ':' is dropped, turning the character copied just before
// it into its long code ("%ka:$la" gives "%kA$la", "%a::b" gives "%Ab"). A
// ':' with nothing before it just disappears. A line without a line end (the
// last line of a list) loses nothing else.
std::string FoldLengthMarks(std::string_view line);

}  // namespace pipeline

#endif  // PIPELINE_BRENFOLD_FOLD_LENGTH_MARKS_H_
