// Normalisation of a word before its analysis: code-page letters mapped,
// other characters removed, letters lower-cased.
#include "analyser/engine.h"

namespace sanvik {

// Leaves the word as it is for now.
void Engine::normalise_word(std::string& word) const {}

}  // namespace sanvik
