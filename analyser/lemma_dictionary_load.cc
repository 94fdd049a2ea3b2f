// The load step of the lemma dictionary: "lemma.dic", then "kasutaja.dic".
#include "analyser/engine.h"

namespace sanvik {

// Looks the files up in their order; the tree is not built yet.
void Engine::load_lemma_dictionary() {
  if (resolve_data_file("lemma.dic").empty()) return;
  log_message("... pakin lahti ja ehitan puu");
  resolve_data_file("kasutaja.dic");
}

}  // namespace sanvik
