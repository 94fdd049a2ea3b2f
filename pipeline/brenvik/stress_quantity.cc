// Stress and quantity marks of one word part. See stress_quantity.h.
#include "pipeline/brenvik/stress_quantity.h"

#include <string_view>
#include <utility>

#include "pipeline/brenvik/letter_classes.h"
#include "pipeline/common/phoneme_alphabet.h"

namespace brenvik {
namespace {

using pipeline::kPrimaryStress;
using pipeline::kQuantityMark;
using pipeline::kSecondaryStress;
using pipeline::kSyllableBoundary;

bool IsAsciiLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool IsStressMark(char c) { return c == kPrimaryStress || c == kSecondaryStress; }

// Whole-part replacements: eot to eot1.
constexpr std::pair<std::string_view, std::string_view> kEot[] = {{":ei", "ei"}, {":on", "on"}};

// quantity_patterns with quantity_mark_pos: the ':' goes before element m.
// V vowel, s s/S, h, Q stop, L sonorant, v (after L h), C other letter,
// $ boundary, j (after '$'), # end of the part.
struct QuantityRow {
  std::string_view pattern;
  size_t mark_pos;
};
constexpr QuantityRow kQuantityPatterns[] = {
    {"VV#", 2},    {"VVQ#", 2},   {"VVQQ#", 3},  {"VVC#", 2},    {"VVss#", 3},  {"VVsQ#", 2},
    {"VVQs#", 3},  {"VVLQ#", 2},  {"VVLQQ#", 4}, {"VVCC#", 2},   {"VVCCC#", 2}, {"V#", 1},
    {"VC#", 2},    {"VLQ#", 2},   {"VLQQ#", 3},  {"VLh#", 3},    {"VCC#", 2},   {"VLss#", 3},
    {"VLsQ#", 3},  {"VLhv#", 3},  {"VLQC#", 3},  {"VCCC#", 2},   {"VCCCC#", 2}, {"VV$Q", 2},
    {"VV$", 2},    {"VVs$s", 3},  {"VVs$Q", 3},  {"VVL$Q", 2},   {"VVQ$L", 2},  {"VVQ$j", 2},
    {"VVQ$", 3},   {"VVQQ$", 3},  {"VVC$", 2},   {"VVQs$", 3},   {"VVsQ$", 3},  {"VVLQ$", 2},
    {"VVLQ$Q", 4}, {"VVLQQ$", 4}, {"VVCC$", 2},  {"VVCCC$", 2},  {"VL$Q", 2},   {"VL$h", 4},
    {"VC$", 2},    {"VLQ$", 2},   {"VLQ$Q", 3},  {"VLQ$s", 3},   {"VLs$", 3},   {"VLh$", 3},
    {"VCC$", 2},   {"VLsQ$", 3},  {"VLQC$", 3},  {"VCCC$", 2},   {"VLQCC$", 3}, {"VCCCC$", 2},
    {"VC$C", 2},
};
static_assert(std::size(kQuantityPatterns) == 55);

// The mark position of `pattern`, or -1 when no row has it.
int LookUpPattern(std::string_view pattern) {
  for (const QuantityRow& row : kQuantityPatterns) {
    if (row.pattern == pattern) return static_cast<int>(row.mark_pos);
  }
  return -1;
}

// The element of a letter inside the syllable of a quantity mark.
char LetterElement(char c, const std::string& elements) {
  if (vowel_index(c) > 0) return 'V';
  if (c == 's' || c == 'S') return 's';
  if (c == 'h') return 'h';
  if (stop_index(c) > 0) return 'Q';
  if (sonorant_index(c) > 0) return 'L';
  size_t n = elements.size();
  if (c == 'v' && n >= 2 && elements[n - 2] == 'L' && elements[n - 1] == 'h') return 'v';
  return 'C';
}

// The element for the character right after a '$', decided by the last two
// elements before it; '\0' for none.
char ElementAfterBoundary(char c, const std::string& before) {
  const char e1 = before.empty() ? '\0' : before.back();
  const char e2 = before.size() >= 2 ? before[before.size() - 2] : '\0';
  const bool stop = stop_index(c) > 0;
  const bool sibilant = c == 's' || c == 'S';
  if (e1 == 'V') return stop ? 'Q' : '\0';
  if (e2 == 'V' && e1 == 's') return sibilant ? 's' : stop ? 'Q' : '\0';
  if (e2 == 'V' && e1 == 'L') return c == 'h' ? 'h' : stop ? 'Q' : '\0';
  if (e2 == 'V' && e1 == 'Q') return sonorant_index(c) > 0 ? 'L' : c == 'j' ? 'j' : '\0';
  if (e2 == 'L' && e1 == 'Q') return stop ? 'Q' : sibilant ? 's' : '\0';
  return '\0';
}

// The class pattern of the quantity mark before the vowel at `vowel`, with
// the position of each element (and, after an element that follows a '$',
// one more position just after its character). False when the pattern
// would need more than kPatternPositions positions.
bool BuildPattern(const std::string& part, size_t vowel, std::string& elements,
                  size_t (&positions)[kPatternPositions], size_t& position_count) {
  elements.assign(1, 'V');
  positions[0] = vowel;
  position_count = 1;
  auto add = [&](char element, size_t pos) {
    if (position_count == kPatternPositions) return false;
    elements.push_back(element);
    positions[position_count++] = pos;
    return true;
  };
  for (size_t j = vowel + 1;; ++j) {
    if (j == part.size()) return add('#', j);
    const char c = part[j];
    if (c == kSyllableBoundary) {
      const char after = j + 1 < part.size() ? ElementAfterBoundary(part[j + 1], elements) : '\0';
      if (!add('$', j)) return false;
      if (after != '\0') {
        if (position_count + 2 > kPatternPositions) return false;
        add(after, j + 1);
        positions[position_count++] = j + 2;
      }
      return true;
    }
    if (IsAsciiLetter(c) && !add(LetterElement(c, elements), j)) return false;
  }
}

// The pattern with its consonant classes made general: after the first Q up
// to the boundary when it holds "LQ", everywhere else otherwise.
std::string Generalise(std::string pattern) {
  if (pattern.find("LQ") != std::string::npos) {
    for (size_t k = pattern.find('Q') + 1;
         k < pattern.size() && pattern[k] != '$' && pattern[k] != '#'; ++k) {
      pattern[k] = 'C';
    }
    return pattern;
  }
  for (char& e : pattern) {
    if (e != 'V' && e != '$' && e != '#') e = 'C';
  }
  return pattern;
}

// Number of the syllable (0 for the first) that takes the primary stress.
size_t PrimarySyllable(const std::string& part) {
  const size_t first = part.find(kSyllableBoundary);
  const size_t end = first == std::string::npos ? part.size() : first;
  for (size_t i = 0; i < end; ++i) {
    if (part[i] == '?' || part[i] == kQuantityMark) return 0;
  }
  if (first == std::string::npos) return 0;
  size_t syllable = 1;
  for (size_t i = first + 1; i < part.size(); ++i) {
    const char c = part[i];
    if (c == kSyllableBoundary) {
      ++syllable;
    } else if (c == kQuantityMark || c == '?' ||
               (vowel_index(c) > 0 && i + 1 < part.size() && part[i + 1] == c)) {
      return syllable;
    }
  }
  return 0;
}

// Moves every ':' that stands before a vowel behind the sound its pattern
// marks.
void MarkQuantities(std::string& part) {
  std::string elements;
  size_t positions[kPatternPositions];
  size_t count = 0;
  size_t i = 0;
  while (i < part.size()) {
    if (part[i] != kQuantityMark || i + 1 >= part.size() || vowel_index(part[i + 1]) == 0 ||
        !BuildPattern(part, i + 1, elements, positions, count)) {
      ++i;
      continue;
    }
    int m = LookUpPattern(elements);
    if (m < 0) m = LookUpPattern(Generalise(elements));
    if (m < 0 || static_cast<size_t>(m) >= count) {
      ++i;
      continue;
    }
    const size_t target = positions[m];
    for (size_t k = i; k + 1 < target; ++k) part[k] = part[k + 1];
    part[target - 1] = kQuantityMark;
    i = target;
  }
}

// Position just after the n-th '$' (n from 1), or npos.
size_t AfterBoundary(const std::string& part, size_t n) {
  size_t at = 0;
  for (size_t i = 0; i < part.size(); ++i) {
    if (part[i] == kSyllableBoundary && ++at == n) return i + 1;
  }
  return std::string::npos;
}

size_t CountBoundaries(const std::string& part) {
  size_t n = 0;
  for (char c : part) n += c == kSyllableBoundary;
  return n;
}

// Steps 4 and 5: the primary mark, and secondary marks on every second
// syllable away from it.
void PlaceStress(std::string& part, size_t primary) {
  part.insert(0, 1, kPrimaryStress);
  if (primary > 0) {
    part.insert(AfterBoundary(part, primary), 1, kPrimaryStress);
    part[0] = kSecondaryStress;
    // Syllable numbers from 1; the primary-stressed one is primary + 1.
    for (size_t n = 3; n + 2 <= primary + 1; n += 2) {
      part.insert(AfterBoundary(part, n - 1), 1, kSecondaryStress);
    }
  }
  const size_t syllables = CountBoundaries(part) + 1;
  for (size_t index = primary + 2; index + 1 < syllables; index += 2) {
    part.insert(AfterBoundary(part, index), 1, kSecondaryStress);
  }
}

// Step 6: palatalisation and glides at the boundary after the stressed
// syllable.
void SoftenAfterStress(std::string& part, size_t primary) {
  // The primary mark stands right after the '$' that opens its syllable.
  const size_t stress = primary > 0 ? AfterBoundary(part, primary) : 0;
  const size_t boundary = part.find(kSyllableBoundary, stress);
  if (boundary == std::string::npos) return;

  // Palatalisation before i or j of the next syllable.
  for (size_t f = boundary + 1;
       f < part.size() && part[f] != kSyllableBoundary && !IsStressMark(part[f]); ++f) {
    if (part[f] != 'i' && part[f] != 'j') continue;
    size_t q = f;
    while (q > 0 && !IsAsciiLetter(part[q - 1])) --q;
    if (q == 0) break;
    --q;  // the nearest letter before the i or j
    const int lower = palatal_lower_index(part[q]);
    if (lower == 0) break;
    size_t r = q;
    while (r > 0 && !IsAsciiLetter(part[r - 1])) --r;
    if (r == 0) break;
    --r;
    const char capital = pipeline::kPalatalised[lower - 1];
    if (vowel_index(part[r]) > 0 || palatal_upper_index(part[r]) > 0) {
      part[q] = capital;
    } else if (part[r] == part[q]) {
      part[q] = capital;
      part[r] = capital;
    }
    break;
  }

  // Glides: j or w between a diphthong's i or u and a following vowel;
  // a doubled y before j or a vowel ends in i.
  size_t g = boundary;
  while (g > 0 && part[g - 1] != 'i' && part[g - 1] != 'u' && part[g - 1] != 'y') --g;
  if (g == 0) return;
  --g;
  const char after = boundary + 1 < part.size() ? part[boundary + 1] : '\0';
  const char before = g > 0 ? part[g - 1] : '\0';
  const bool vowel_after = vowel_index(after) > 0;
  if (part[g] == 'i' || part[g] == 'u') {
    if (vowel_after && vowel_index(before) > 0) {
      part.insert(boundary + 1, 1, part[g] == 'i' ? 'j' : 'w');
    }
  } else if (before == 'y') {
    if (after == 'j') {
      part[g] = 'i';
    } else if (vowel_after) {
      part[g] = 'i';
      part.insert(boundary + 1, 1, 'j');
    }
  }
}

// Step 7, one pass: at each position, a stop before a boundary and a
// sonorant or v opens the next syllable; then a '_' there moves behind the
// '$' and ':' that follow it; then a '?' there goes.
void MoveStopsAndMarks(std::string& part) {
  for (size_t i = 0; i < part.size(); ++i) {
    if (part[i] == kSyllableBoundary && i > 0 && stop_index(part[i - 1]) > 0) {
      size_t n = i + 1;
      while (n < part.size() && !IsAsciiLetter(part[n])) ++n;
      if (n < part.size() && (sonorant_index(part[n]) > 0 || part[n] == 'v')) {
        const char stop = part[i - 1];
        part[i - 1] = kSyllableBoundary;
        if (n == i + 1) {
          part[i] = stop;
        } else {
          part[i] = part[i + 1];  // the first mark moves before the stop too
          part[i + 1] = stop;
        }
      }
    }
    if (part[i] == '_') {
      for (size_t k = i; k + 1 < part.size() &&
                         (part[k + 1] == kSyllableBoundary || part[k + 1] == kQuantityMark);
           ++k) {
        std::swap(part[k], part[k + 1]);
      }
    }
    if (part[i] == '?') part.erase(i, 1);  // the character moving in is not looked at again
  }
}

// Step 8: W becomes 5, n or N before k or g becomes 4.
void WriteDigitPhonemes(std::string& part) {
  for (size_t i = 0; i < part.size(); ++i) {
    const char c = part[i];
    if (c == pipeline::kShLetter) {
      part[i] = pipeline::kShPhoneme;
    } else if ((c == 'n' || c == 'N') && i >= 2 && !(i + 1 < part.size() && part[i + 1] == '_')) {
      size_t n = i + 1;
      while (n < part.size() && !IsAsciiLetter(part[n])) ++n;
      if (n < part.size() && (part[n] == 'k' || part[n] == 'g')) part[i] = pipeline::kNgPhoneme;
    }
  }
}

}  // namespace

void mark_stress_quantity(std::string& part) {
  for (const auto& [from, to] : kEot) {
    if (part == from) {
      part = to;
      break;
    }
  }
  const size_t primary = PrimarySyllable(part);
  MarkQuantities(part);
  PlaceStress(part, primary);
  SoftenAfterStress(part, primary);
  MoveStopsAndMarks(part);
  WriteDigitPhonemes(part);
  const size_t underscore = part.find('_');
  if (underscore != std::string::npos) part.erase(underscore, 1);
}

}  // namespace brenvik
