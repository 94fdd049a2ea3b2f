// Derivation analysis: whether a lemma found by inflection is derived from
// another lemma, by the derivation exceptions and the derivation rules.
#include "analyser/engine.h"

namespace sanvik {

// Finds nothing yet.
void Engine::analyse_derivation(sanvikblokk record) {}

}  // namespace sanvik
