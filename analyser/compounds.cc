// Compound analysis: splits of a word into listed first parts and an
// inflected tail, and the restrictions that keep or drop a tail's lines.
#include "analyser/engine.h"

namespace sanvik {

// Finds nothing yet.
void Engine::analyse_compound(const sanvikblokk& record) {}

// Keeps every line, with no lemma marker, until the restrictions are read.
bool Engine::check_compound_restrictions(sanvikblokk& record, std::string& lemma_marker) {
  lemma_marker.clear();
  return true;
}

}  // namespace sanvik
