// Folding of quantity marks. See fold_length_marks.h.
#include "pipeline/brenfold/fold_length_marks.h"

#include "pipeline/common/phoneme_alphabet.h"

namespace pipeline {

char LongCode(char c) {
  // Both tables pair by index, so 'k' at index 6 of kShortCodes gives kLongCodes[6], 'K'.
  size_t i = kShortCodes.find(c);
  return i == std::string_view::npos ? c : kLongCodes[i];
}

std::string FoldLengthMarks(std::string_view line) {
  if (!line.empty() && line.back() == '\n') line.remove_suffix(1);
  std::string word;
  word.reserve(line.size());
  for (char c : line) {
    if (c != kQuantityMark) {
      word.push_back(c);
    } else if (!word.empty()) {
      // A second ':' in a row finds the long code already there, which maps to itself, so "a::"
      // stays 'A'.
      word.back() = LongCode(word.back());
    }
  }
  return word;
}

}  // namespace pipeline
