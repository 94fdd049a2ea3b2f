// The load step of the lemma dictionary: the packed "lemma.dic", then the
// user's "kasutaja.dic", both into `lemma_tree` (lemma_tree.h; the file
// formats are in lemma_dictionary.h).
#include "analyser/engine.h"
#include "analyser/lemma_dictionary.h"

namespace sanvik {

// A "lemma.dic" that exists but cannot be read leaves the tree empty, or
// holding what was read before a read error; the load goes on with
// "kasutaja.dic" all the same. Without "lemma.dic" the user dictionary is
// not read at all.
void Engine::load_lemma_dictionary() {
  if (!lemma_tree.empty()) free_lemma_tree();
  const std::string packed = resolve_data_file("lemma.dic");
  if (packed.empty()) return;
  log_message("... pakin lahti ja ehitan puu");
  read_packed_lemma_file(packed, lemma_tree);
  const std::string user = resolve_data_file("kasutaja.dic");
  if (user.empty()) return;
  read_user_dictionary(user, lemma_tree);
}

}  // namespace sanvik
