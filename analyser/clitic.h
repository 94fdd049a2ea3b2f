// The clitics "gi" and "ki". A final "gi" is the clitic when the character
// before it is one of `clitic_letters` (the vowels and the voiced consonants
// j l m n r v); a final "ki" is the clitic when it is not. The main path of
// the word analysis and the apostrophe and hyphen paths use the same set.
#ifndef ANALYSER_CLITIC_H_
#define ANALYSER_CLITIC_H_

#include <string>
#include <string_view>

namespace sanvik {

// `clitic_letters`: a e i j l m n o r u v y ä õ ö ü (Windows-1257).
inline constexpr std::string_view kCliticLetters = "aeijlmnoruvy\xE4\xF5\xF6\xFC";

// The shortest word whose final "gi" or "ki" can be a clitic.
inline constexpr size_t kMinCliticWordLength = 4;

bool is_clitic_letter(unsigned char c);

// When `word` (at least four characters) ends with the clitic, removes it
// and answers true; otherwise leaves the word alone and answers false.
bool remove_clitic(std::string& word);

// The stricter test of the apostrophe and hyphen paths, on the ending after
// an apostrophe or on a whole hyphenated word. A final "gi" or "ki" is
// removed when the letter before it fits the clitic (or when there is no
// letter before it); when it does not fit, the path gives up on the word.
enum class FinalClitic { kNone, kRemoved, kRefused };
FinalClitic take_final_clitic(std::string& text);

}  // namespace sanvik

#endif  // ANALYSER_CLITIC_H_
