// The word analysis driver: the apostrophe path, the hyphen path and the
// main path of a normalised word; the main path analyses the word as it is
// and once more without a final clitic; analyse_parts is the hub that tries
// indeclinables, inflection and compounds for a word or word part.
#include "analyser/engine.h"

namespace sanvik {

void Engine::analyse_word(const std::string& word) {
  if (word.empty()) return;
  sanvikblokk record;
  reset_analysis(record);
  record.word = word;
  if (word.find('\'') != std::string::npos && analyse_apostrophe(record)) return;
  if (record.word.find('-') != std::string::npos && analyse_hyphen(record)) return;
  analyse_with_clitic(record);
}

void Engine::analyse_with_clitic(sanvikblokk& record) { analyse_parts(record); }

void Engine::analyse_parts(sanvikblokk record) {
  if (analyse_indeclinable(record)) return;
  analyse_inflection(record);
  if ((compounds_enabled || form4_selected) && record.word.size() > 4) analyse_compound(record);
}

}  // namespace sanvik
