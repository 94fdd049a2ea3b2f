// Stem-end conditions; see stem_end.h.
#include "analyser/stem_end.h"

namespace sanvik {

bool match_stem_end(std::string_view stem, std::string_view pattern,
                    const common::CharClassTable& classes) {
  size_t s = stem.size();
  size_t p = pattern.size();
  // Each step takes one element from the pattern's end and one character from the stem's end: with
  // 'k' not a class letter, "kala" fits "!ka" because 'a' matches 'a' and 'l' is not 'k'.
  while (p > 0) {
    unsigned char c = static_cast<unsigned char>(pattern[p - 1]);
    bool negated = p >= 2 && pattern[p - 2] == '!';
    // Once the stem runs out, the next element alone decides: a negated one fits and an ordinary
    // one does not.
    if (s == 0) return negated;
    unsigned char x = static_cast<unsigned char>(stem[s - 1]);
    bool fits = x == c || classes.Contains(c, x);
    if (fits == negated) return false;
    --s;
    p -= negated ? 2 : 1;
  }
  return true;
}

bool match_stem_end_any(std::string_view stem, std::string_view condition,
                        const common::CharClassTable& classes) {
  if (condition.empty()) return true;
  if (stem.empty()) return false;
  while (!condition.empty()) {
    size_t slash = condition.find('/');
    if (match_stem_end(stem, condition.substr(0, slash), classes)) return true;
    if (slash == std::string_view::npos) break;
    condition.remove_prefix(slash + 1);
  }
  return false;
}

}  // namespace sanvik
