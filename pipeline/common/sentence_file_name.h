// Names of the sentence files: brenfold writes one file per sentence of a
// text, "analyysi_vahetulemused/<stem>_h00001.txt" and on, and brentally
// reads them back in number order until a number is missing. The other
// pipeline file names are in file_names.h.
#ifndef PIPELINE_COMMON_SENTENCE_FILE_NAME_H_
#define PIPELINE_COMMON_SENTENCE_FILE_NAME_H_

#include <cstdio>
#include <string>
#include <string_view>

#include "pipeline/common/file_names.h"

namespace pipeline {

// The sentence number takes five digits, so a text has at most 99,999
// sentences: a larger number would give a name that repeats an earlier one.
inline constexpr int kMaxSentences = 99999;

// Names are built in 180-byte buffers; "_h00001.txt" and the NUL after the
// base name leave room for a stem of at most 145 bytes.
inline constexpr size_t kMaxSentenceStemLength = 145;

// The sentence number as six characters: right-aligned in a field of six,
// the first character replaced by 'h' and the blanks before the first digit
// by '0'. From 1 to 99,999 this is 'h' and five digits ("h00001",
// "h00123"); 100,000 would give "h00000", the leading digit lost.
inline std::string SentenceNumberText(int n) {
  char field[16];
  std::snprintf(field, sizeof field, "%6i", n);
  std::string text(field);
  text[0] = 'h';
  for (size_t i = 1; i < 6 && i < text.size() && text[i] == ' '; ++i) text[i] = '0';
  return text;
}

// `text_base_name` + "_" + SentenceNumberText(n) + ".txt".
inline std::string SentenceFileName(std::string_view text_base_name, int n) {
  std::string name(text_base_name);
  name += '_';
  name += SentenceNumberText(n);
  name += ".txt";
  return name;
}

}  // namespace pipeline

#endif  // PIPELINE_COMMON_SENTENCE_FILE_NAME_H_
