// The first-letter check of each sentence. See first_letter_check.h.
#include "pipeline/brenfold/first_letter_check.h"

#include <string>

#include "platform/cp1257.h"

namespace pipeline {

namespace {

// Windows-1257 letters of the source text and the phoneme letters they are
// written with (`tapt` and `tpta`): Õ Ä Ö Ü Š Ž õ ä ö ü š ž.
constexpr std::string_view kTextLetters = "\325\304\326\334\320\336\365\344\366\374\360\376";
constexpr std::string_view kPhonemeLetters = "qxcy55qxcy55";
static_assert(kTextLetters.size() == kPhonemeLetters.size());

}  // namespace

char WordLetter(std::string_view word_line) {
  return word_line.size() > 1 ? word_line[1] : '\0';
}

char TextLetter(std::string_view source_line) {
  size_t at = !source_line.empty() && source_line[0] == '"' ? 1 : 0;
  if (at >= source_line.size()) return '\0';
  char letter = source_line[at];
  if (letter >= 'A' && letter <= 'Z') letter = static_cast<char>(letter - 'A' + 'a');
  size_t i = kTextLetters.find(letter);
  return i == std::string_view::npos ? letter : kPhonemeLetters[i];
}

bool FirstLetterCheck(int sentence_number, std::string_view word_line,
                      std::string_view source_line, std::ostream& out,
                      const std::function<int()>& read_key) {
  char word_letter = WordLetter(word_line);
  char text_letter = TextLetter(source_line);
  if (word_letter == text_letter) return true;
  std::string message = std::to_string(sentence_number);
  message += ' ';
  message += word_letter;
  message += ' ';
  message += text_letter;
  message += ' ';
  message += word_line;
  message += ' ';
  message += source_line;
  message += '\n';
  out << platform::Cp1257ToUtf8(message) << "\nMittevastavus sisendites - kas edasi?";
  out.flush();
  read_key();
  return false;
}

}  // namespace pipeline
