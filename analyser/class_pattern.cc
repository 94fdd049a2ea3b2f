// Word patterns of named character classes. See class_pattern.h.
#include "analyser/class_pattern.h"

#include <string>

namespace sanvik {

namespace {

// Both ends are included. `b` is an unsigned int, so a `last` of 0xFF ends the loop at 0x100
// instead of wrapping.
std::bitset<256> RangeSet(unsigned first, unsigned last) {
  std::bitset<256> set;
  for (unsigned b = first; b <= last; ++b) set.set(b);
  return set;
}

}  // namespace

std::bitset<256> pattern_token_class(std::string_view token) {
  std::bitset<256> set;
  if (token == kRomanDigitsToken) {
    for (unsigned char c : std::string_view("CDILMVX")) set.set(c);
  } else if (token == kArabicDigitsToken) {
    set = RangeSet('0', '9');
  } else if (token == kLettersToken) {
    set = RangeSet('A', 'Z') | RangeSet('a', 'z') | RangeSet(0xC0, 0xFF);
  } else if (token == kCapitalsToken) {
    set = RangeSet('A', 'Z') | RangeSet(0xC0, 0xDF);
  } else if (token == kSmallLettersToken) {
    set = RangeSet('a', 'z') | RangeSet(0xE0, 0xFF);
  } else {
    // A multi-byte token stands for a set of bytes, not a sequence: "ab" matches "ab", "ba" or
    // "aab" alike.
    for (unsigned char c : token) set.set(c);
  }
  return set;
}

bool matches_class_pattern(std::string_view word, std::string_view pattern) {
  if (word.empty() || pattern.empty()) return false;
  std::string rest_of_pattern(pattern);
  // The added blank means the last token also ends in a blank, so every token, the last one
  // included, is cut the same way.
  rest_of_pattern.push_back(' ');
  std::string_view tokens = rest_of_pattern;
  for (int i = 0; i < kMaxPatternTokens; ++i) {
    size_t blank = tokens.find(' ');
    if (blank == std::string_view::npos) break;
    std::string_view token = tokens.substr(0, blank);
    tokens.remove_prefix(blank + 1);
    // Tokens remain but the word is used up, so one run is missing.
    if (word.empty()) return false;
    const std::bitset<256> set = pattern_token_class(token);
    size_t run = 0;
    while (run < word.size() && set.test(static_cast<unsigned char>(word[run]))) ++run;
    // An empty token from two blanks in a row has an empty set, so it fails here. Example: "XIV."
    // with "roomanumbrid ." takes the run "XIV", then ".", which leaves nothing.
    if (run == 0) return false;
    word.remove_prefix(run);
  }
  // Word bytes left over after the last token, or after the nineteenth, mean no match.
  return word.empty();
}

}  // namespace sanvik
