// Number recognition, and the engine's step that writes a number's line
// with the word itself as stem and lemma. See numbers.h.
#include "analyser/numbers.h"

#include <string>

#include "analyser/class_pattern.h"
#include "analyser/engine.h"

namespace sanvik {

std::string_view number_type_code(std::string_view word) {
  const std::string digits(kArabicDigitsToken);
  if (matches_class_pattern(word, kRomanDigitsToken)) return kOrdinalTypeCode;
  if (matches_class_pattern(word, kLettersToken)) return {};
  if (matches_class_pattern(word, digits) ||
      matches_class_pattern(word, digits + " - " + digits)) {
    return kNumberTypeCode;
  }
  if (matches_class_pattern(word, digits + " .")) return kOrdinalTypeCode;
  return {};
}

bool Engine::analyse_number(const std::string& word) {
  const std::string_view type_code = number_type_code(word);
  if (type_code.empty()) return false;
  current_word = word;
  sanvikblokk record;
  reset_analysis(record);
  record.word = word;
  record.shown_stem = word;
  record.lemma = word;
  record.form_code = std::string(kNumberFormCode);
  record.type_code = std::string(type_code);
  emit_analysis_line(record);
  return true;
}

}  // namespace sanvik
