// The engine's way to the outside services: the type service through the
// type cache (type_cache.h), and the substitution applied to type codes
// before they are shown (type_strings.h).
#include "analyser/engine.h"
#include "analyser/type_strings.h"

namespace sanvik {

namespace {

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

}  // namespace sanvik
