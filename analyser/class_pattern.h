// Word patterns made of named character classes, used by number recognition
// (numbers.h). A pattern is a blank-separated list of tokens; each token
// stands for a set of bytes, and a word matches when it is a sequence of
// non-empty runs, one run per token, each run taken greedily from that
// token's set. Tokens naming a class ("roomanumbrid", "araabianumbrid",
// "tähed", "suurtähed", "väiketähed"; Windows-1257 bytes) stand for that
// class; any other token stands for the set of its own bytes, so "-" is the
// hyphen alone and "." the full stop alone.
#ifndef ANALYSER_CLASS_PATTERN_H_
#define ANALYSER_CLASS_PATTERN_H_

#include <bitset>
#include <string_view>

namespace sanvik {

// The most tokens of a pattern that are used; tokens after it are ignored.
inline constexpr int kMaxPatternTokens = 19;

// The class tokens (`number_classes`), as Windows-1257 bytes.
inline constexpr std::string_view kRomanDigitsToken = "roomanumbrid";
inline constexpr std::string_view kArabicDigitsToken = "araabianumbrid";
inline constexpr std::string_view kLettersToken = "t\xE4hed";             // tähed
inline constexpr std::string_view kCapitalsToken = "suurt\xE4hed";        // suurtähed
inline constexpr std::string_view kSmallLettersToken = "v\xE4iket\xE4hed";  // väiketähed

// The set of bytes a token stands for.
std::bitset<256> pattern_token_class(std::string_view token);

// `matches_class_pattern`: whether the whole word is the sequence of runs the
// pattern describes. An empty word or an empty pattern gives false. Runs are
// greedy with no going back: "araabianumbrid araabianumbrid" matches nothing.
bool matches_class_pattern(std::string_view word, std::string_view pattern);

}  // namespace sanvik

#endif  // ANALYSER_CLASS_PATTERN_H_
