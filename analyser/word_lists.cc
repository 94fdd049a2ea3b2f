// The word lists of compounds and indeclinables: "osised.ls", "tervik.ls",
// "indekl.ls", "osad.ls" and "yh_verb.ls".
#include "analyser/engine.h"

namespace sanvik {

namespace {
constexpr int kFirstPartEntries = 10000;
}  // namespace

// The loaders below look their files up in their order and log what they
// log; the lists are not read yet and stay empty.
void Engine::load_first_parts() {
  if (resolve_data_file("osised.ls").empty()) return;
  log_capacity(kFirstPartEntries, 0);
}

void Engine::load_part_lists() {
  first_components.clear();
  resolve_data_file("tervik.ls");
  resolve_data_file("indekl.ls");
  resolve_data_file("osad.ls");
  log_message("...esikomponente tuli 0");
  log_message("...tagakomponente tuli 0");
  resolve_data_file("yh_verb.ls");
}

}  // namespace sanvik
