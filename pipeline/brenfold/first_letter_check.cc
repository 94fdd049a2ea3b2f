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

// A letter or digit of Windows-1257: A-Z, a-z, 0-9, the letters 0xA8 (Ø),
// 0xAA (Ŗ), 0xAF (Æ) and their small forms 0xB8, 0xBA, 0xBF, and
// 0xC0-0xFE but for the multiplication and division signs 0xD7 and 0xF7.
bool IsLetterOrDigit(unsigned char c) {
  if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9')) return true;
  if (c == 0xA8 || c == 0xAA || c == 0xAF || c == 0xB8 || c == 0xBA || c == 0xBF) return true;
  return c >= 0xC0 && c != 0xD7 && c != 0xF7 && c != 0xFF;
}

}  // namespace

char WordLetter(std::string_view word_line) {
  return word_line.size() > 1 ? word_line[1] : '\0';
}

char TextLetter(std::string_view source_line) {
  size_t at = 0;
  while (at < source_line.size() && !IsLetterOrDigit(static_cast<unsigned char>(source_line[at]))) {
    ++at;
  }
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
