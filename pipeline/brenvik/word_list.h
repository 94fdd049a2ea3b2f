// The word-list writer: turns the items that the morphology library returns
// for one chunk into lines of the phonetic list. A punctuation marker is
// copied as a marker line (pipeline/common/marker_line.h); a word goes
// through the suffix rules, lower-casing, the letter transcription
// (letter_transcription.h) and the syllabification (syllables.h), which
// gives one word part line per part.
#ifndef PIPELINE_BRENVIK_WORD_LIST_H_
#define PIPELINE_BRENVIK_WORD_LIST_H_

#include <cstddef>
#include <string>
#include <string_view>

#include "outside/torvelone/torvelone.h"

namespace brenvik {

// The token buffer holds 1,024 bytes: a first token may have at most 1,023
// characters.
inline constexpr size_t kMaxTokenLength = 1023;

// The flag bit of an item to be used.
inline constexpr int32_t kItemUsed = TORVELONE_ITEM_USED;

// The suffix rules, in the order of `kond`: a '+' goes before the first
// "k:ond", "kond" and "konna" (a compound boundary), and the first of
// "l:ik", "n:ik", "m:ik", "d:ik", "v:ik" loses its ':' when it ends the
// token; the first of those five found ends the rules. An occurrence at the
// token's start is passed over.
void apply_suffix_rules(std::string& token);

// Lower-cases 'A'..'Z' only; the Windows-1257 capitals stay.
void lower_ascii(std::string& token);

// The whole path of one word token: suffix rules, lower case, transcription
// and syllabification; appends its word part lines to `out`.
void rewrite_word(std::string_view token, std::string& out);

// Appends the lines of the used items of the list from `first` to `out`.
// An item whose text holds no token is passed over. Returns false, with the
// token in `too_long`, when a first token has more than kMaxTokenLength
// characters; the lines of the items before it are in `out`.
bool write_word_list(const result_node* first, std::string& out, std::string* too_long);

}  // namespace brenvik

#endif  // PIPELINE_BRENVIK_WORD_LIST_H_
