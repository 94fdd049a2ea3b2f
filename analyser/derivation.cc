// Derivation analysis: whether a lemma found by inflection (inflection.cc) is
// derived from another lemma. The derivation exceptions answer first; then
// the lemma is split into a base and a suffix, longest suffix first, and
// every rule with that suffix whose condition fits the base asks the lemma
// service for base lemmas; a base lemma counts when its type code fits the
// rule and the pair stands in the lemma tree. The tables are
// derivation_tables.h.
//
// A derivation line never stands without its analysis: when the dictionary
// check refused the analysis of the derived word, that analysis is written
// first, marked '?', before each derivation found for it, on both paths.
//
// A type item that gave no derivation for a stem is not tried again for it
// while one lemma's split is derived (unproductive_items.h).
#include <algorithm>
#include <map>
#include <string>
#include <string_view>
#include <utility>

#include "analyser/engine.h"

namespace sanvik {

namespace {

// A split leaves the base at least two characters and the suffix at most
// eight.
constexpr size_t kShortestBase = 2;
constexpr size_t kLongestSuffix = 8;

}  // namespace

void Engine::analyse_derivation(sanvikblokk record) {
  if (find_derivation_exception(record)) return;
  const std::string lemma = record.lemma;
  const size_t length = lemma.size();
  if (length <= kShortestBase) return;
  const size_t shortest =
      std::max(kShortestBase, length > kLongestSuffix ? length - kLongestSuffix : 0);
  for (size_t base = shortest; base < length && !answer_full; ++base) {
    apply_derivation_rules(record, lemma.substr(0, base), lemma.substr(base));
  }
}

bool Engine::find_derivation_exception(sanvikblokk record) {
  const drtype* found = derivation_exceptions.find(record.lemma);
  if (found == nullptr) return false;
  const drtype row = *found;
  record.derivation_base = row.shown_base;
  record.derivation_label = row.label;
  record.base_lemma = row.base_lemma;
  record.type_code = row.base_type;
  if (!main_analysis_accepted) emit_pending_analysis();
  emit_derivation_line(record);
  return row.flag == '*';
}

bool Engine::derivation_excluded(const sanvikblokk& record) const {
  return derivation_exceptions.excluded(record.derivation_label, record.type_code,
                                        record.base_lemma);
}

void Engine::apply_derivation_rules(const sanvikblokk& record, const std::string& base,
                                    const std::string& suffix) {
  // What the items have shown for each stem the rules make of this base,
  // one stem for each tail, and for each part of speech the base's type
  // must have (unproductive_items.h).
  std::map<std::pair<std::string_view, char>, UnproductiveItems> unproductive;
  for (int n : derivation_rules.with_suffix(suffix)) {
    if (answer_full) return;
    const derrectype& rule = derivation_rules.rules()[n];
    if (!match_stem_end_any(base, rule.condition)) continue;
    sanvikblokk derived = record;
    derived.derivation_base = base + rule.tail;
    derived.stem = derived.derivation_base;
    derived.derivation_label = rule.label;
    const auto key = std::make_pair(std::string_view(rule.tail), rule.items->part_of_speech);
    derive_with_type_list(std::move(derived), rule,
                          unproductive.try_emplace(key, skip_unproductive_items).first->second);
  }
}

void Engine::derive_with_type_list(sanvikblokk record, const derrectype& rule,
                                   UnproductiveItems& unproductive) {
  const DerivationTypeList& type_list = *rule.items;
  if (type_list.part_of_speech == '\0') return;
  // What an item gives besides depends on the rule only through its label.
  walk_type_items(type_list.type_items, type_list.distinct_type_items(), rule.label, unproductive,
                  answer_full, [&](const std::string& item) {
                    record.type_item = item;
                    return derive_with_type(record, type_list.part_of_speech);
                  });
}

ItemOutcome Engine::derive_with_type(sanvikblokk record, char part_of_speech) {
  // Every item reaching here begins with two digits (derivation_tables.h).
  const std::string type_item = record.type_item;
  const int type_number = (type_item[0] - '0') * 10 + (type_item[1] - '0');
  // A stem longer than the lemma service's buffer gets no candidates
  // (create_lemma_candidates): such a split is skipped, never cut.
  std::string candidates = create_lemma_candidates(*outside_services, lemma_buffers, record.stem,
                                                   type_number, type_item.substr(2, 3));
  if (candidates.size() <= 1) return ItemOutcome::kBarren;

  const std::uint64_t lines_before = lines_given;
  bool fitted = false;
  for_each_candidate_type(candidates, type_number,
                          [&](const std::string& candidate, const std::string& base_lemma,
                              const std::string& code, const std::string& letters) {
    record.lemma_candidate = candidate;
    record.base_lemma = base_lemma;
    record.type_code = code;
    if (code.compare(0, 2, type_item, 0, 2) != 0) return;
    if (letters.empty() || letters[0] != part_of_speech) return;
    // In every pass, the guess pass too, and with the code as the type
    // service gave it.
    if (!find_lemma(record.base_lemma, code)) return;
    fitted = true;
    if (derivation_excluded(record)) return;
    if (!main_analysis_accepted) emit_pending_analysis();
    emit_derivation_line(record);
  });
  if (lines_given != lines_before) return ItemOutcome::kLines;
  return fitted ? ItemOutcome::kFruitless : ItemOutcome::kBarren;
}

void Engine::emit_pending_analysis() {
  const std::string word = current_word;
  current_word = "?" + word;
  sanvikblokk pending = pending_analysis;
  emit_analysis_line(pending);
  current_word = word;
}

}  // namespace sanvik
