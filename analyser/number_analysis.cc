// Numbers and Roman numerals, recognised on the word as the caller wrote it
// before any normalisation.
#include "analyser/engine.h"

namespace sanvik {

// Recognises nothing yet: every word goes on to normalisation.
bool Engine::analyse_number(const std::string& word) { return false; }

}  // namespace sanvik
