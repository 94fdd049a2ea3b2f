// Marker lines of the phonetic lists: a punctuation mark of the source text
// kept as a line of its own, '<', the mark, '>' (as in "<.>").
//
// brenvik writes them and reduces each run of consecutive ones to the
// strongest in its merge pass; brenfold reads a rank-1 marker as a phrase end
// and a rank-2 marker as a sentence end. Word part lines are described in
// phoneme_alphabet.h.
#ifndef PIPELINE_COMMON_MARKER_LINE_H_
#define PIPELINE_COMMON_MARKER_LINE_H_

#include <string_view>

namespace pipeline {

// Punctuation ranks of a marker's mark.
inline constexpr int kNoRank = 0;           // any other byte
inline constexpr int kPhraseEndRank = 1;    // , : ; -
inline constexpr int kSentenceEndRank = 2;  // . ! ?

// A line read from a phonetic list is a marker line when its first byte is
// '<' and its third byte is '>'; the byte between is the mark. Shorter lines
// are not marker lines.
bool IsMarkerLine(std::string_view line);

// The rank of a punctuation mark (the second byte of a marker line).
int PunctuationRank(char mark);

}  // namespace pipeline

#endif  // PIPELINE_COMMON_MARKER_LINE_H_
