// Numbers and Roman numerals, recognised on the word as the caller wrote it
// before any normalisation (numbers.h gives the patterns). A number gets one
// analysis line with the word itself as stem and lemma.
#include "analyser/engine.h"
#include "analyser/numbers.h"

namespace sanvik {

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
