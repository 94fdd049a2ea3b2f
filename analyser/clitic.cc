// The clitics "gi" and "ki". See clitic.h.
#include "analyser/clitic.h"

namespace sanvik {

bool is_clitic_letter(unsigned char c) {
  return kCliticLetters.find(static_cast<char>(c)) != std::string_view::npos;
}

bool remove_clitic(std::string& word) {
  const size_t length = word.size();
  if (length < kMinCliticWordLength) return false;
  const bool after_clitic_letter = is_clitic_letter(static_cast<unsigned char>(word[length - 3]));
  const std::string_view tail = std::string_view(word).substr(length - 2);
  if ((after_clitic_letter && tail == "gi") || (!after_clitic_letter && tail == "ki")) {
    word.resize(length - 2);
    return true;
  }
  return false;
}

}  // namespace sanvik
