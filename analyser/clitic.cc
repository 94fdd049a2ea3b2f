// The clitics "gi" and "ki". See clitic.h.
#include "analyser/clitic.h"

namespace sanvik {

bool is_clitic_letter(unsigned char c) {
  return kCliticLetters.find(static_cast<char>(c)) != std::string_view::npos;
}

bool remove_clitic(std::string& word) {
  const size_t length = word.size();
  // Four bytes ensure that `word[length - 3]` exists and that at least two bytes stay. Example:
  // "majagi" ends in "gi" after 'a', a clitic letter, so it becomes "maja"; in "kasski" the byte
  // before "ki" is 's', so it becomes "kass".
  if (length < kMinCliticWordLength) return false;
  const bool after_clitic_letter = is_clitic_letter(static_cast<unsigned char>(word[length - 3]));
  const std::string_view tail = std::string_view(word).substr(length - 2);
  if ((after_clitic_letter && tail == "gi") || (!after_clitic_letter && tail == "ki")) {
    word.resize(length - 2);
    return true;
  }
  return false;
}

FinalClitic take_final_clitic(std::string& text) {
  const size_t length = text.size();
  if (length < 2) return FinalClitic::kNone;
  const std::string_view tail = std::string_view(text).substr(length - 2);
  if (tail != "gi" && tail != "ki") return FinalClitic::kNone;
  // Text that is exactly "gi" or "ki" has no letter before it, so the whole text is removed and
  // left empty.
  if (length > 2) {
    const bool after_clitic_letter = is_clitic_letter(static_cast<unsigned char>(text[length - 3]));
    // Refused means "gi" after a non-clitic letter, or "ki" after a clitic letter.
    if (after_clitic_letter != (tail == "gi")) return FinalClitic::kRefused;
  }
  text.resize(length - 2);
  return FinalClitic::kRemoved;
}

}  // namespace sanvik
