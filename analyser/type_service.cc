// The engine's way to the outside services: the type service through the
// type cache (type_cache.h), the walk over lemma candidates and their type
// codes that inflection and derivation share, and the substitution applied
// to type codes before they are shown (type_strings.h).
#include "analyser/engine.h"
#include "analyser/type_strings.h"

namespace sanvik {

namespace {

// Verb types whose lemmas take the infinitive ending "ma".
constexpr int kFirstMaType = 27;
constexpr int kLastMaType = 40;

// Stands in when an engine is built without services: no word has a type
// and no stem a lemma.
class NoOutsideServices : public OutsideServices {
 public:
  void FindTypes(const char*, char* types, int capacity, int) override {
    if (capacity > 0) types[0] = '\0';
  }
  void CreateLemma(const char*, int, const char*, char* lemmas, int capacity, char*, int,
                   int) override {
    if (capacity > 0) lemmas[0] = '\0';
  }
};

}  // namespace

OutsideServices* Engine::services_or_none(OutsideServices* services) {
  static NoOutsideServices none;
  return services != nullptr ? services : &none;
}

std::string Engine::find_types_cached(const std::string& word) {
  return type_cache.find_types_cached(word, *outside_services);
}

std::string Engine::substitute_type_code(std::string_view type_code) const {
  return sanvik::substitute_type_code(type_code);
}

void Engine::for_each_candidate_type(std::string candidates, int type_number,
                                     const CandidateTypeUse& use) {
  const bool takes_ma = type_number >= kFirstMaType && type_number <= kLastMaType;
  std::string candidate, lemma, code, number, part_of_speech;
  // Stops as soon as the answer is full (engine.h): nothing found later
  // could reach the caller.
  while (!candidates.empty() && !answer_full) {
    next_lemma_candidate(candidates, candidate);
    lemma = takes_ma ? candidate + "ma" : candidate;
    std::string types = find_types_cached(lemma);
    while (!answer_full && next_type_token(types, code, number, part_of_speech)) {
      use(candidate, lemma, code, part_of_speech);
    }
  }
}

}  // namespace sanvik
