// The blanks that separate fields in the pipeline's lines: the first token
// of a library item (brenvik) and the numbers of a phoneme line (brentally).
#ifndef PIPELINE_COMMON_BLANKS_H_
#define PIPELINE_COMMON_BLANKS_H_

namespace pipeline {

// Space, TAB, line feed, carriage return, form feed and vertical tab.
inline bool IsBlank(char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v';
}

}  // namespace pipeline

#endif  // PIPELINE_COMMON_BLANKS_H_
