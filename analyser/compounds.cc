// Compound analysis: splits of a word into listed first parts and an
// inflected tail, and the restrictions that keep or drop a tail's lines.
//
// The compound step tries first parts from the longest (all but two bytes)
// down to two bytes. A split is analysed only when its first part is a
// sequence of `first_parts` entries (first_part_split.h), its tail passes
// `tail_acceptable` and its boundary is not forbidden (compound_rules.h).
// The first part's analyses are then collected as `first_components`, and
// the tail's analyses are written with the split first part and '+' in
// front of their lemmas, each line passing `check_compound_restrictions`.
//
// The split test finds, for all beginnings of the word at once, which can
// be split, so that the exact search runs only for those that can (see
// first_part_split.h for why the search needs bounding at all).
//
// Words longer than kLongestCompoundWord bytes are not split. No real word
// comes near that length, and the limit bounds what one call can cost
// whatever the lists hold: without it the work grows with the square of the
// word's length and more (every split analyses both its parts; a long
// first-part entry makes every position of the word cost its length; a form
// table with type-41 rows gives every tail, however long, a lemma candidate
// the type service must read).
#include <algorithm>
#include <new>
#include <optional>
#include <string>
#include <string_view>

#include "analyser/engine.h"
#include "analyser/first_part_split.h"

namespace sanvik {

namespace {

// The line in front of the compound lines of one run, in forms 1 to 3.
constexpr std::string_view kCompoundHeader = "# ---------- \r\n";
// The shortest first part and the shortest tail.
constexpr std::size_t kShortestPart = 2;
// The longest word the compound step splits.
constexpr std::size_t kLongestCompoundWord = 1000;
// The marker put before the lemma of a particle verb.
constexpr char kParticleVerbMarker = '_';
// Besides form codes beginning with '4', the one form a particle verb may
// have when written as one word with its particle.
constexpr std::string_view kParticleVerbForm = "30-----A";
// A noun or adjective tail of this type number is dropped.
constexpr std::string_view kDroppedTailType = "41";

// Whether `text` occurs in `type_code`; an empty text occurs nowhere.
bool occurs_in(std::string_view text, std::string_view type_code) {
  return !text.empty() && type_code.find(text) != std::string_view::npos;
}

}  // namespace

// Keeps the output written before the step and the prefix aside, and puts
// them back when the step ends, also when an analysis step throws: the
// caller then still gets every line found so far.
class Engine::CompoundStep {
 public:
  explicit CompoundStep(Engine& engine)
      : engine_(engine),
        kept_output_(std::move(engine.output_buffer)),
        kept_prefix_(engine.compound_prefix),
        kept_limit_(engine.output_limit) {
    engine_.output_buffer.clear();
    engine_.compound_mode = 1;
    // The step's lines follow the output set aside and the header, so they
    // may fill only what those leave. One line is always taken: whether the
    // step writes any decides whether the header is written at all.
    const std::size_t header = engine_.form4_selected ? 0 : kCompoundHeader.size();
    const std::size_t used = kept_output_.size() + header;
    engine_.output_limit = used < kept_limit_ ? kept_limit_ - used : 1;
  }
  ~CompoundStep() {
    engine_.output_limit = kept_limit_;
    engine_.collecting_first_components = 0;
    engine_.compound_mode = 0;
    engine_.compound_prefix.swap(kept_prefix_);
    std::string lines = std::move(engine_.output_buffer);
    engine_.output_buffer = std::move(kept_output_);
    try {
      if (!lines.empty() && !engine_.form4_selected) engine_.output_buffer += kCompoundHeader;
      engine_.output_buffer += lines;
    } catch (const std::bad_alloc&) {
      // Out of memory: the step's own lines are lost, the earlier ones stay.
    }
  }
  CompoundStep(const CompoundStep&) = delete;
  CompoundStep& operator=(const CompoundStep&) = delete;

  const std::string& kept_prefix() const { return kept_prefix_; }

 private:
  Engine& engine_;
  std::string kept_output_;
  std::string kept_prefix_;
  std::size_t kept_limit_;
};

void Engine::analyse_compound(const sanvikblokk& record) {
  const std::string& word = record.word;
  const std::size_t length = word.size();
  if (length < 2 * kShortestPart || length > kLongestCompoundWord || answer_full) return;
  CompoundStep step(*this);
  FirstPartSplits splits(first_part_index, word);
  for (std::size_t n = length - kShortestPart; n >= kShortestPart && !answer_full; --n) {
    if (!splits.splittable(n)) continue;
    if (!tail_acceptable(word, n + 1, length - n)) continue;
    if (boundary_forbidden(word, n + 1)) continue;

    collecting_first_components = 1;
    clear_first_components();
    sanvikblokk first_part = record;
    first_part.word = word.substr(0, n);
    analyse_inflection(std::move(first_part));
    collecting_first_components = 0;

    compound_prefix = step.kept_prefix() + splits.split(n).value() + "+";
    sanvikblokk tail = record;
    tail.word = word.substr(n);
    analyse_inflection(std::move(tail));
  }
}

void Engine::keep_first_component(const sanvikblokk& record) {
  // Each text behind its length, so no two triples make the same key.
  std::string key;
  for (const std::string* text : {&record.word, &record.type_code, &record.form_code}) {
    key.append(std::to_string(text->size())).append(1, ':').append(*text);
  }
  if (first_component_keys.insert(std::move(key)).second) first_components.push_back(Tesikomponent{record});
}

std::optional<std::string> Engine::split_first_part(std::string_view text) const {
  return sanvik::split_first_part(first_part_index, text);
}

bool Engine::check_compound_restrictions(sanvikblokk& record, std::string& lemma_marker) {
  lemma_marker.clear();

  // Whole compounds: the fixed type code.
  if (const Tyllesodi* whole = fixed_compounds.find(compound_prefix + record.lemma)) {
    record.type_code = whole->type_code;
    return true;
  }

  // First-part restrictions: the first component whose text has rows decides.
  for (const Tesikomponent& component : first_components) {
    const auto rows = first_part_restrictions.rows(component.analysis.word);
    if (rows.empty()) continue;
    return std::any_of(rows.begin(), rows.end(), [&](const RestrictionRow& row) {
      return occurs_in(row.restriction.required_type, record.type_code);
    });
  }

  // Second-part restrictions: a row of the tail's type that some component fits.
  if (const auto rows = second_part_restrictions.rows(record.lemma); !rows.empty()) {
    return std::any_of(rows.begin(), rows.end(), [&](const RestrictionRow& row) {
      const Tliitsqnapoolepiirang& restriction = row.restriction;
      return restriction.tail_type == record.type_code &&
             std::any_of(first_components.begin(), first_components.end(),
                         [&](const Tesikomponent& component) {
                           return occurs_in(restriction.required_type, component.analysis.type_code) &&
                                  component.analysis.form_code == restriction.required_form;
                         });
    });
  }

  // The part of speech: the fourth byte of the type code.
  const std::string& type_code = record.type_code;
  if (type_code.size() < 4) return false;
  switch (type_code[3]) {
    case 'A':
    case 'S':
      return type_code.compare(0, kDroppedTailType.size(), kDroppedTailType) != 0;
    case 'V': {
      const std::string& verb = record.base_lemma.empty() ? record.lemma : record.base_lemma;
      const std::string& form = record.form_code;
      const bool listed = particle_verbs.contains(compound_prefix + verb) ||
                          particle_verbs.contains(compound_prefix);
      if (listed && !form.empty() && (form[0] == '4' || form == kParticleVerbForm)) {
        lemma_marker.assign(1, kParticleVerbMarker);
        return true;
      }
      return false;
    }
    default:
      return false;
  }
}

}  // namespace sanvik
