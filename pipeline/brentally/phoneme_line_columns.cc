// Reading of phoneme lines. See phoneme_line_columns.h.
#include "pipeline/brentally/phoneme_line_columns.h"

#include "pipeline/common/blanks.h"

namespace pipeline {

namespace {

// The five one-character fields stand at columns 0, 2, 4, 6 and 8; the
// numbers follow them.
constexpr size_t kNumbersFrom = 9;

char CharAt(std::string_view line, size_t column) {
  return column < line.size() ? line[column] : '\0';
}

// The next blank-separated field of `line` from `at`, read as a decimal
// number: its leading digits, 0 when it has none or when no field is left.
// `at` moves past the field.
int NextNumber(std::string_view line, size_t& at) {
  while (at < line.size() && IsBlank(line[at])) ++at;
  int value = 0;
  bool digits = true;
  for (; at < line.size() && !IsBlank(line[at]); ++at) {
    char c = line[at];
    digits = digits && c >= '0' && c <= '9';
    if (!digits) continue;
    int digit = c - '0';
    value = value > (kMaxColumnNumber - digit) / 10 ? kMaxColumnNumber : value * 10 + digit;
  }
  return value;
}

}  // namespace

PhonemeLineColumns ReadPhonemeLineColumns(std::string_view line) {
  PhonemeLineColumns columns;
  columns.previous = CharAt(line, 0);
  columns.current = CharAt(line, 2);
  columns.next = CharAt(line, 4);
  columns.stress = CharAt(line, 6);
  columns.phrase_position = CharAt(line, 8);
  size_t at = kNumbersFrom;
  columns.position_in_syllable = NextNumber(line, at);
  columns.syllable_number = NextNumber(line, at);
  columns.word_in_phrase = NextNumber(line, at);
  columns.word_in_sentence = NextNumber(line, at);
  return columns;
}

}  // namespace pipeline
