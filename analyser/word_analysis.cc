// The word analysis driver: the apostrophe path, the hyphen path and the
// main path of a normalised word; the main path analyses the word as it is
// and once more without a final clitic (clitic.h); analyse_parts is the hub
// that tries indeclinables, inflection and compounds for a word or word
// part. The apostrophe and hyphen analyses themselves are in
// apostrophes_hyphens.cc.
#include <algorithm>

#include "analyser/clitic.h"
#include "analyser/engine.h"

namespace sanvik {

namespace {

// Compound splits are tried only for words longer than this.
constexpr std::size_t kShortestCompound = 4;

}  // namespace

void Engine::analyse_word(const std::string& word) {
  if (word.empty()) return;
  sanvikblokk record;
  reset_analysis(record);
  record.word = word;

  // Apostrophe path: when it writes nothing, the word goes on without its
  // apostrophes.
  if (word.find('\'') != std::string::npos) {
    if (analyse_apostrophe(record)) return;
    record.word.erase(std::remove(record.word.begin(), record.word.end(), '\''), record.word.end());
  }

  // Hyphen path: a final hyphen is dropped (that one only) and the rest goes
  // to the main path; otherwise, unless the hyphen analysis finishes the
  // word, the part after the last hyphen goes on with the text up to it as
  // the prefix of every lemma.
  const std::size_t last_hyphen = record.word.rfind('-');
  if (last_hyphen != std::string::npos) {
    if (last_hyphen + 1 == record.word.size()) {
      record.word.pop_back();
    } else {
      if (analyse_hyphen(record)) return;
      compound_prefix = record.word.substr(0, last_hyphen + 1);
      record.word.erase(0, last_hyphen + 1);
    }
  }

  analyse_with_clitic(record);
}

void Engine::analyse_with_clitic(sanvikblokk& record) {
  analyse_parts(record);
  if (remove_clitic(record.word)) {
    record.clitic_removed = 1;
    analyse_parts(record);
  }
}

void Engine::analyse_parts(sanvikblokk record) {
  if (analyse_indeclinable(record)) return;
  analyse_inflection(record);
  if ((compounds_enabled || form4_selected) && record.word.size() > kShortestCompound) {
    analyse_compound(record);
  }
}

}  // namespace sanvik
