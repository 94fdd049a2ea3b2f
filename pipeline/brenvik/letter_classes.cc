// The letter-class lookups. See letter_classes.h.
#include "pipeline/brenvik/letter_classes.h"

#include <string_view>

#include "pipeline/common/phoneme_alphabet.h"

namespace brenvik {
namespace {

// 1-based position of `c` in `set`, 0 when absent. NUL is in no set.
int IndexIn(std::string_view set, char c) {
  if (c == '\0') return 0;
  size_t at = set.find(c);
  return at == std::string_view::npos ? 0 : static_cast<int>(at) + 1;
}

// The sets in index order; the short local name of a set is noted beside
// it where it helps to match the lookups up.
constexpr std::string_view kVoiceless = "kptTfhsSW";          // helu
constexpr std::string_view kObstruents = "kptgbdfhs\xF0";     // helu, with š
constexpr std::string_view kPalatalisableOrder = "lnstd";     // iks, parallel to lnst

}  // namespace

int voiceless_index(char c) { return IndexIn(kVoiceless, c); }
int obstruent_index(char c) { return IndexIn(kObstruents, c); }
int palatalisable_index(char c) { return IndexIn(kPalatalisableOrder, c); }
int stop_index(char c) { return IndexIn(pipeline::kStops, c); }
int vowel_index(char c) { return IndexIn(pipeline::kVowels, c); }
int sonorant_index(char c) { return IndexIn(pipeline::kSonorants, c); }
int palatal_lower_index(char c) { return IndexIn(pipeline::kPalatalisable, c); }
int palatal_upper_index(char c) { return IndexIn(pipeline::kPalatalised, c); }

}  // namespace brenvik
