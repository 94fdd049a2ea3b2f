// The engine's way to the outside type service, through the type cache.
#include "analyser/engine.h"

namespace sanvik {

// No type service is bound yet: every word has the empty type string.
std::string Engine::find_types_cached(const std::string& word) { return std::string(); }

// No substitution is applied yet: the code is shown as it is.
std::string Engine::substitute_type_code(std::string_view type_code) const {
  return std::string(type_code);
}

}  // namespace sanvik
