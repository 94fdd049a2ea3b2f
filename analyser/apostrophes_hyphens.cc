// Words with an apostrophe or a hyphen before a case ending, and the
// indeclinable words of "indekl.ls".
#include "analyser/engine.h"

namespace sanvik {

// These find nothing yet.
bool Engine::analyse_indeclinable(sanvikblokk record) { return false; }
bool Engine::analyse_apostrophe(sanvikblokk record) { return false; }
bool Engine::analyse_hyphen(sanvikblokk record) { return false; }

}  // namespace sanvik
