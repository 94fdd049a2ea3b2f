// Column reading of phoneme lines. See phoneme_line_columns.h.
#include "pipeline/brentally/phoneme_line_columns.h"

namespace pipeline {

namespace {

char CharAt(std::string_view line, size_t column) {
  return column < line.size() ? line[column] : '\0';
}

// The decimal number in `line` from `column`, at most `width` characters.
int NumberAt(std::string_view line, size_t column, size_t width) {
  if (column >= line.size()) return 0;
  std::string_view field = line.substr(column, width);
  size_t i = 0;
  while (i < field.size() && (field[i] == ' ' || field[i] == '\t' || field[i] == '\n' ||
                              field[i] == '\r' || field[i] == '\v' || field[i] == '\f')) {
    ++i;
  }
  int value = 0;
  for (; i < field.size() && field[i] >= '0' && field[i] <= '9'; ++i) {
    int digit = field[i] - '0';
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
  columns.position_in_syllable = NumberAt(line, 10, 1);
  columns.syllable_number = NumberAt(line, 12, 1);
  columns.word_in_phrase = NumberAt(line, 14, 2);
  columns.word_in_sentence = NumberAt(line, 17, std::string_view::npos);
  return columns;
}

}  // namespace pipeline
