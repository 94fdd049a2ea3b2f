// Marker lines of the phonetic lists. See marker_line.h.
#include "pipeline/common/marker_line.h"

namespace pipeline {

bool IsMarkerLine(std::string_view line) {
  return line.size() >= 3 && line[0] == '<' && line[2] == '>';
}

int PunctuationRank(char mark) {
  switch (mark) {
    case '.':
    case '!':
    case '?':
      return kSentenceEndRank;
    case ',':
    case ':':
    case ';':
    case '-':
      return kPhraseEndRank;
    default:
      return kNoRank;
  }
}

}  // namespace pipeline
