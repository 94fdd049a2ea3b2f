// The rule-based Estonian syllabifier. See syllabifier.h for the rules.
#include "outside/netsegmenta/syllabifier.h"

#include <vector>

namespace outside {

namespace {

bool IsVowel(unsigned char c) {
  switch (c) {
    case 'a': case 'e': case 'i': case 'o': case 'u': case 'y':
    case 'A': case 'E': case 'I': case 'O': case 'U': case 'Y':
    case 0xF5: case 0xE4: case 0xF6: case 0xFC:  // õ ä ö ü
    case 0xD5: case 0xC4: case 0xD6: case 0xDC:  // Õ Ä Ö Ü
      return true;
    default:
      return false;
  }
}

bool IsVowelAt(std::string_view s, size_t i) {
  return i < s.size() && IsVowel(static_cast<unsigned char>(s[i]));
}

bool IsLetterI(char c) { return c == 'i' || c == 'I'; }

// One syllable nucleus: the bytes [begin, end) of the part.
struct Nucleus {
  size_t begin;
  size_t end;
};

std::vector<Nucleus> FindNuclei(std::string_view part) {
  std::vector<Nucleus> nuclei;
  bool first_sequence = true;
  size_t i = 0;
  while (i < part.size()) {
    if (!IsVowelAt(part, i)) {
      ++i;
      continue;
    }
    size_t run_end = i;
    while (IsVowelAt(part, run_end)) ++run_end;
    if (first_sequence && run_end - i >= 2) {
      nuclei.push_back({i, i + 2});
      i += 2;
    }
    first_sequence = false;
    while (i < run_end) {
      size_t length = 1;
      if (i + 1 < run_end) {
        bool long_vowel = part[i] == part[i + 1];
        bool closing_i = IsLetterI(part[i + 1]) && i + 2 == run_end;
        if (long_vowel || closing_i) length = 2;
      }
      nuclei.push_back({i, i + length});
      i += length;
    }
  }
  return nuclei;
}

// Appends the syllabified `part` (no hyphen inside) to `out`; answers its
// syllable count.
int SyllabifyPart(std::string_view part, std::string& out) {
  if (part.empty()) return 0;
  std::vector<Nucleus> nuclei = FindNuclei(part);
  if (nuclei.empty()) {
    out.append(part);
    return 1;
  }
  size_t start = 0;
  for (size_t k = 0; k + 1 < nuclei.size(); ++k) {
    size_t gap_begin = nuclei[k].end;
    size_t gap_end = nuclei[k + 1].begin;
    // The last consonant of the cluster (none when vowels meet) opens the
    // next syllable.
    size_t boundary = gap_end > gap_begin ? gap_end - 1 : gap_end;
    out.append(part.substr(start, boundary - start));
    out.push_back('-');
    start = boundary;
  }
  out.append(part.substr(start));
  return static_cast<int>(nuclei.size());
}

}  // namespace

Syllabification SyllabifyWord(std::string_view word) {
  Syllabification result;
  size_t start = 0;
  while (true) {
    size_t hyphen = word.find('-', start);
    std::string_view part = word.substr(start, hyphen == std::string_view::npos ? std::string_view::npos : hyphen - start);
    result.count += SyllabifyPart(part, result.text);
    if (hyphen == std::string_view::npos) break;
    result.text.push_back('-');
    start = hyphen + 1;
  }
  return result;
}

}  // namespace outside
