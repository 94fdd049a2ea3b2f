// Normalisation of a word before its analysis: code-page letters mapped,
// other characters removed, letters lower-cased (normalise.h).
#include "analyser/engine.h"
#include "analyser/normalise.h"

namespace sanvik {

void Engine::normalise_word(std::string& word) const { sanvik::normalise_word(word); }

}  // namespace sanvik
