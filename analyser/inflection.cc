// Inflection analysis: form exceptions first, then every split of the word
// into a stem and an ending against the ending table. Each fitting row
// proposes types; the lemma service proposes lemmas for the stem under each
// type, the type service answers the types of each lemma, and every type
// code that agrees with the proposed type and passes the clitic, exclusion
// and dictionary checks becomes an analysis line. Every analysis, written or
// refused, then goes to derivation. An item that gave no line for a stem is
// not tried again for it within the split (unproductive_items.h).
#include <string>

#include "analyser/engine.h"
#include "analyser/type_strings.h"

namespace sanvik {

namespace {

// An ending has at most this many characters: words longer than nine
// characters are tried with stems of (length - 8) characters and more.
constexpr size_t kMaxEndingLength = 8;
constexpr size_t kShortestStem = 2;
// The type whose stem is its own lemma: the lemma service is not asked.
constexpr int kStemIsLemmaType = 41;

bool is_digit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

void Engine::analyse_inflection(sanvikblokk record) {
  if (analyse_form_exception(record)) return;
  const std::string word = record.word;
  const size_t length = word.size();
  if (length < kShortestStem) return;
  const size_t shortest =
      length <= kShortestStem + kMaxEndingLength - 1 ? kShortestStem : length - kMaxEndingLength;
  for (size_t i = shortest; i <= length && !answer_full; ++i) {
    record.stem = word.substr(0, i);
    record.shown_stem = record.stem;
    record.ending = i < length ? word.substr(i) : std::string("0");
    UnproductiveItems unproductive(skip_unproductive_items);
    for (int n = 1; n <= FormTable::kCapacity && !answer_full; ++n) {
      const formtyyp& row = form_table.row(n);
      if (row.ending.empty()) break;
      if (row.ending == record.ending) apply_form_row(record, n, unproductive);
    }
  }
}

void Engine::apply_form_row(sanvikblokk record, int row_number, UnproductiveItems& unproductive) {
  const formtyyp& row = form_table.row(row_number);
  record.form_code = row.form_code;
  if (match_stem_end_any(record.stem, row.condition)) {
    // A first part's analyses are kept only once each (first_components),
    // so its repeated items need no second try.
    inflect_with_type_list(record, row, collecting_first_components ? *row.distinct_type_items
                                                                    : *row.type_items,
                           unproductive);
  }
}

void Engine::inflect_with_type_list(const sanvikblokk& record, const formtyyp& row,
                                    const TypeItems& type_items, UnproductiveItems& unproductive) {
  // What an item gives besides depends on the row only through its form
  // code.
  walk_type_items(type_items, *row.distinct_type_items, row.form_code, unproductive, answer_full,
                  [&](const std::string& item) { return inflect_with_type(record, item); });
}

ItemOutcome Engine::inflect_with_type(const sanvikblokk& given, const std::string& type_item) {
  // An item that does not begin with a two-digit type number (an empty one,
  // or a reference of the ending table that found no row) names no type:
  // it is skipped.
  if (type_item.size() < 2 || !is_digit(type_item[0]) || !is_digit(type_item[1])) {
    return ItemOutcome::kBarren;
  }
  const int type_number = (type_item[0] - '0') * 10 + (type_item[1] - '0');
  const std::string subtype = type_item.substr(2, 3);

  std::string candidates =
      type_number == kStemIsLemmaType
          ? given.stem
          : create_lemma_candidates(*outside_services, lemma_buffers, given.stem, type_number,
                                    subtype);
  if (candidates.size() <= 1) return ItemOutcome::kBarren;

  // Each item works on its own copy of the row's record, made only for an
  // item with candidates: a row of many items that give none costs no copy
  // of a long word's record for each.
  sanvikblokk record = given;
  record.type_item = type_item;
  const bool check_dictionary = (dictionary_check || form4_selected) && !guess_pass;
  const std::uint64_t lines_before = lines_given;
  bool fitted = false;
  for_each_candidate_type(candidates, type_number,
                          [&](const std::string& candidate, const std::string& lemma,
                              const std::string& code, const std::string& part_of_speech) {
    record.lemma_candidate = candidate;
    record.lemma = lemma;
    record.type_code = code;
    if (record.clitic_removed && part_of_speech.find_first_of("IJ") != std::string::npos) return;
    if (code.substr(0, 2) != type_item.substr(0, 2)) return;
    fitted = true;
    if (form_excluded(record)) return;
    const bool accepted =
        !check_dictionary || find_lemma(record.lemma, normalise_type_code(record.type_code));
    if (accepted) {
      main_analysis_accepted = 1;
      emit_analysis_line(record);
    } else {
      main_analysis_accepted = 0;
      pending_analysis = record;
    }
    if (derivation_enabled || form4_selected) analyse_derivation(record);
  });
  if (lines_given != lines_before) return ItemOutcome::kLines;
  return fitted ? ItemOutcome::kFruitless : ItemOutcome::kBarren;
}

}  // namespace sanvik
