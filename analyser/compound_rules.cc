// The compound boundary rules and the tail check: the short tails of
// "fonoer.ls" and the rule files "erandid.ls", "reeglid.ls" and "kompo.ls".
#include "analyser/engine.h"

namespace sanvik {

namespace {
constexpr int kShortTailEntries = 100;
}  // namespace

// The loaders below look their files up in their order and log what they
// log; the tables are not read yet and stay empty.
void Engine::load_short_tails() {
  resolve_data_file("fonoer.ls");
  log_capacity(kShortTailEntries, 0);
}

void Engine::load_rule_files() {
  resolve_data_file("erandid.ls");
  resolve_data_file("reeglid.ls");
  resolve_data_file("kompo.ls");
}

}  // namespace sanvik
