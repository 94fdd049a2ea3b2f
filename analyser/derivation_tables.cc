// The derivation tables: the derivation exceptions of "der.exc" with their
// sorted copy "der.srt", and the derivation rules of "der-tab.".
#include "analyser/engine.h"

namespace sanvik {

namespace {
constexpr int kDerivationExceptionRows = 1000;
}  // namespace

// The loaders below look their files up in their order and log what they
// log; the tables are not read yet and stay empty.
void Engine::load_derivation_exceptions() {
  if (!resolve_data_file("der.srt").empty()) {
    log_capacity(kDerivationExceptionRows, 0);
    return;
  }
  log_message("Teen uue");
  if (resolve_data_file("der.exc").empty()) return;
  log_capacity(kDerivationExceptionRows, 0);
}

void Engine::load_derivation_rules() { resolve_data_file("der-tab."); }

}  // namespace sanvik
