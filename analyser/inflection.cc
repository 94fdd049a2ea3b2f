// Inflection analysis: form exceptions first, then every split of the word
// into a stem and an ending against the ending table.
#include "analyser/engine.h"

namespace sanvik {

// Finds nothing yet.
void Engine::analyse_inflection(sanvikblokk record) {}

}  // namespace sanvik
